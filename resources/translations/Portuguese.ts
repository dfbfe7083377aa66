<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Medição salva</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>Sua medição foi salva</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enxaguar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Tamanho da bureta</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Tamanho da bureta alterado</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>O novo tamanho da bureta foi salvo.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data de instalação</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Ciclos de enxágue</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume dispensado</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>O enxágue foi interrompido: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>A dosagem foi interrompida: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>O reabastecimento foi interrompido: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data de instalação da bureta</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salvar data</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>A dose falhou: a bureta recusou-a (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>O enxaguamento falhou: a bureta recusou-o (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>O reabastecimento falhou: a bureta recusou-o (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>O reabastecimento falhou: a bureta não indica a sua posição de carga.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>O enxaguamento falhou: a bureta não indica a sua posição de carga.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>A titulação não pôde iniciar: a bureta não indica a sua posição de carga.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>O regresso à posição de carga falhou: a bureta não indica a sua posição de carga.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>A dose falhou: a bureta não a indica em curso.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>O enxaguamento falhou: a bureta não indica o seu curso em andamento.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>O regresso à posição de carga falhou: a bureta recusou-o (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>A parada falhou: a bureta não indica que parou.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume dispensado</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Digite um valor com no máx. 
2 casas decimais.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>O valor predefinido deve ser menor que 
o volume máx. da bureta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valor predefinido</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data de instalação da bureta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salvar data</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Data de instalação salva</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>A data de instalação da bureta foi salva.</translation>
    </message>
</context>
<context>
    <name>BuretteSize</name>
    <message>
        <source>5mL</source>
        <translation>5mL</translation>
    </message>
    <message>
        <source>10mL</source>
        <translation>10mL</translation>
    </message>
    <message>
        <source>20mL</source>
        <translation>20mL</translation>
    </message>
    <message>
        <source>50mL</source>
        <translation>50mL</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar eletrodo</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Enxágue o eletrodo, coloque-o
 na solução de calibração
 e toque em Iniciar.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Verifique se o eletrodo está na
 solução de calibração antes de iniciar
 a calibração com o botão abaixo.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>CalibrateOverride</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>RmV</source>
        <translation>RmV</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Forçar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>O agitador não está como mostrado: o controlador da bureta e das sondas não aceitou a sua velocidade.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>Calibrar pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>Calibrar RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Calibração </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>Ponto de calibração concluído!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Toque em Próximo para calibrar
 com outra solução</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Toque em Concluído para encerrar a
 calibração deste módulo</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>Não foi possível salvar a calibração.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibração da tela</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Se a tela parecer desalinhada, você pode realinhá-la com a calibração da tela.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Toque em “Iniciar calibração” para começar.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Resultado da calibração</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>Não foi possível salvar a inclinação.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Resultado da calibração: inclinação</translation>
    </message>
</context>
<context>
    <name>CalibrationStandard</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>RmV</source>
        <translation>RmV</translation>
    </message>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Valor da solução de calibração</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>O valor não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Valor da solução de calibração</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>Digite um valor de pH entre </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Digite um valor entre </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Sensor calibrado</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>O sensor foi calibrado com sucesso</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Resumo da calibração</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Inclinação média</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>Ponto cal.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibração</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Inclinação do segmento</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>Nome do eletrodo: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>Tipo de ISE: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.0001 - 100.0, máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.1 - 100000.0, máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Versão desconhecida</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% inclinação média</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Formato da data</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salvar data</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>Não foi possível excluir o registro. Nada foi removido.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>Deseja realmente excluir todo o registro? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Seu método foi excluído</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Redefinição de fábrica</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Conectividade</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Pen drive USB</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Redefinição de fábrica</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>A redefinição para os padrões de fábrica
 apagará todas as configurações, excluirá todos
 os métodos salvos e os dados dos registros.
 Esta ação não pode ser desfeita.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>Não excluir os métodos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Redefinição de fábrica</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>Não foi possível manter os métodos. Nada foi apagado.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>Não foi possível reiniciar o aplicativo. Desligue e ligue novamente o instrumento.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Redefinição em andamento...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Redefinição de fábrica</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>Redefinição concluída!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Todas as configurações e dados foram apagados.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Alarme de calibração</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Digite as horas até a calibração entre 1 - 9999 horas</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>Cal. pH pendente</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Cal. redox pendente</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>Cal. ISE pendente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenção pendente</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>Texto explicando por que executar um autoteste, o que é testado etc. O autoteste verifica os sensores e o acionamento da bureta do instrumento.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Toque em Iniciar para iniciar o autoteste</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>Autoteste em andamento...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Sensores - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>Autoteste concluído!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>Nenhum erro detectado.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Conteúdo desta tela a definir: lista de erros, lista de itens em ordem. Sensores, agitador e bureta responderam como esperado.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Repetir teste</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medição direta</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>Valor pH</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Valor da inclinação</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Valor redox</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Valor do offset</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de eletrodo</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data da calibração</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Hora da calibração</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>A tela mantém o brilho anterior: o controlador da bureta e das sondas não aceitou este.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Item de submenu</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Seletor</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de eletrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampões</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Algarismos significativos</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medição direta</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome do titulante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID do titulante</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo entrada conc.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentração nominal</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Técnica padron.</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Número de pontos finais</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades do resultado</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Razão reação padron.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentração do padrão</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume pré-dosagem titulante</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Volume máx. titulante</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Controle proc. padron.</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidade de agitação</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores dos pontos finais</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>MM do padrão</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza do padrão</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Massa molar do titulante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valor conc.</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de titulação</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Unidades de exibição</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de titulação</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Branco necessário</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Razão de reação</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantidade de amostra</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total máx. titulante</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controle proc. titulação</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Razão de reação do reagente</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Razão de reação do titulante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantidade de reagente</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>MM amostra</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentração do reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume do reagente</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>MM do reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza do reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso do reagente</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidade da amostra</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total da solução</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Controle proc. MKA</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Prefixo autoincremental</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Valor de branco fixo</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Valor de branco manual</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. do branco necessária</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Controle proc. MKA personalizado</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidade da medição</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Nível de precisão</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modo de leitura</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Ponto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Ponto final predef.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fixo</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variável</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fixo</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variável</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Cuidadoso</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sem agitação</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ácido ascórbico</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulação direta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulação</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manual</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manual</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitulação do branco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Autoincremental</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm em peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amônia (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amônio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Brometo (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cádmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Cálcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Dióxido de carbono (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloreto (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cobre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianeto (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoreto (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodeto (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Chumbo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potássio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Prata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sódio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfeto (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensoativo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Ânion monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cátion monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Ânion divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cátion divalente (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Cálcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloreto de sódio (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Nome e concentração do titulante</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Tamanho da porção</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/AAAA</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-DD-AAAA</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>DD-MMM-AAAA</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Protetor de tela</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Sensibilidade da tela</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Medição salva</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo parado</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Data de instalação salva</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Tamanho da bureta alterado</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método salvo</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Método excluído</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Calibração interrompida</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>Nada desta calibração foi guardado. Inicie-a novamente.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>A calibração foi interrompida: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Config. eletrodo | 1 de 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - foi salvo com as novas configurações.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Próximo: titulante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar eletrodo</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Exportação concluída!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Agora você pode remover o pen drive USB.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Período de exportação</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulações</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medição direta</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Todos os registros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de dados</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Período</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>Mensagem de erro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>Nenhum método disponível para exportação</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>O USB não contém um arquivo de importação</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>Não há métodos disponíveis para importação</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>Dispositivo USB não conectado</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Relatório de titulação gerado</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Inclinação fora da faixa</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Impressão do relatório de calibração concluída</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Relatório de padronização gerado</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Impressão do relatório de medição concluída</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Impressora não conectada</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Impressão do relatório de titulação concluída</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Impressão do relatório de padronização concluída</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impressão do relatório concluída</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Relatório de calibração gerado</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Relatório de medição gerado</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>Os métodos foram exportados para o USB</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Impressão do relatório do método concluída</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Captura de tela salva no USB</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>Não foi possível salvar a captura de tela no USB</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>Não foi possível instalar os métodos</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>Nenhum método para exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Pen drive USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulações</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Registro de padronização</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Registro de medição direta</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensagem de erro</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>A exportação não pode começar: nenhuma entrada do registro é exibida.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportação em andamento</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>Não remova o pen drive USB até o fim da transferência. Este processo levará cerca de 2 minutos.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> restante</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Atualizando software</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>Não desligue o titulador durante a atualização do software.</translation>
    </message>
</context>
<context>
    <name>InstallMethodsElement</name>
    <message>
        <source>Mayo</source>
        <translation>Mayo</translation>
    </message>
</context>
<context>
    <name>InstallMethodsPopUp</name>
    <message>
        <source>No method is selected</source>
        <translation>Nenhum método selecionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Instalar selecionados</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Selecione até %n método para instalar</numerusform>
            <numerusform>Selecione até %n métodos para instalar</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>A biblioteca de métodos está cheia: exclua um método para abrir espaço para um do pen drive USB.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>A biblioteca de métodos está cheia</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n método instalado</numerusform>
            <numerusform>%n métodos instalados</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Nenhum método instalado</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 salvo como %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>mais %n com um novo nome</numerusform>
            <numerusform>mais %n com novos nomes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Instalação em andamento</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Não remova o pen drive USB até o fim da transferência. Este processo levará cerca de 2 minutos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Agora você pode remover o pen drive USB.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Ver métodos</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Instalação incompleta</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Não instalado(s), a biblioteca de métodos está cheia:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Não instalado(s), não foi possível salvar:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Não instalado(s), não é mais lido do pen drive USB</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Haste do suporte</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Encaixe</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Vista de baixo</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Parafuso</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Braço do suporte</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Eletrodos</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Acionamento</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Encaixada</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Tampa</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Porta-frasco</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Frasco</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Dispensador</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Bloco de válvulas</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Painel traseiro</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>O nome do instrumento é obrigatório</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Botão de imagem</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Item de submenu</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Linguist</name>
    <message>
        <source>SetPoint</source>
        <translation>SetPoint</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome do usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>Sem resposta do controlador da bureta e das sondas. A leitura mostrada não é atual.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Sem resposta do controlador da bureta e das sondas.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Registros de dados</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulações</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Registro de medições</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome do titulante</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Média</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>Imprimir registro</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Pen drive USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Exportar por</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Imprimir por</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de dados</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 dias</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>até nº</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Valor inválido. Digite um valor entre 0.1 - 999.9 com no máx. 1 casa decimal.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidade da medição</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/minuto</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Valor inválido. Digite um valor entre 0.1 - 99.9 com no máx. 1 casa decimal.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 150 sem casas decimais.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 15000 sem casas decimais.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.001 - 10.000 com no máx. 3 casas decimais.</translation>
    </message>
    <message>
        <source>ΔVmax</source>
        <translation>ΔVmax</translation>
    </message>
</context>
<context>
    <name>MKASummaryScorllView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Não foi possível salvar os resultados. Os valores mostrados são mantidos.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Eletrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensaio</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. na média</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Nº ciclo</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Resultado conc.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Nível de precisão</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nº de ciclos</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. média</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Controle proc. MKA personalizado</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidade da medição</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo de resposta mín. tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo de resposta máx. tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose mínima</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose máxima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>MainContentBackground</name>
    <message>
        <source>Header3</source>
        <translation>Header3</translation>
    </message>
</context>
<context>
    <name>ManualSampleIdPopup</name>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>O ID da amostra não pode ficar vazio</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>ID da amostra manual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medição direta</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Medição </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV fora da faixa</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Última calibração</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>A medição continua: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fora da faixa</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>O agitador não está como mostrado: o controlador da bureta e das sondas não aceitou a sua velocidade.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Item de menu</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Calibre </translation>
    </message>
</context>
<context>
    <name>MethodBackup</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation>maior que %1 KB</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>não é um arquivo de método</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>nenhum método</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>mais de %n método para um pendrive</numerusform>
            <numerusform>mais de %n métodos para um pendrive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>mais %n arquivo recusado</numerusform>
            <numerusform>mais %n arquivos recusados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n arquivo não lido (no máximo %1)</numerusform>
            <numerusform>%n arquivos não lidos (no máximo %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n entrada não lida: links ou nomes ilegíveis</numerusform>
            <numerusform>%n entradas não lidas: links ou nomes ilegíveis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Novo método</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: caractere de controle bidirecional</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: um digest que este instrumento não grava</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: uma senha que a página de senha não aceita</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: não é um texto</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>uma linha de método: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>método %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>mais de %n método em um arquivo</numerusform>
            <numerusform>mais de %n métodos em um arquivo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Pré-verificação</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades do resultado</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidade de agitação</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome do titulante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medição direta</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sem agitação</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amônia (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amônio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Brometo (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cádmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Cálcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Dióxido de carbono (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloreto (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cobre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianeto (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoreto (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodeto (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Chumbo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potássio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Prata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sódio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfeto (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensoativo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Ânion monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cátion monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Ânion divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cátion divalente (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Cálcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloreto de sódio (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ácido ascórbico</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm em peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>Registros de dados</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>Não há dados para exibir</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>A padronização do titulante é altamente recomendada para uma leitura precisa.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Sem ponto final</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Este método é protegido por senha. Digite a senha para fazer alterações.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Digitar senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Nome do usuário</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Digitar texto</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Nome de usuário inválido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Sim, sair</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Reiniciando o aplicativo...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Importação em andamento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Registro de métodos cheio, o novo método não pode ser salvo.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>Nenhum registro encontrado</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Criação do relatório</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Relatório movido</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>O USB não está pronto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Exportação em andamento</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Exportação do relatório concluída</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Impressão em andamento</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impressão do relatório concluída</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Falha na impressão do relatório</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>Desligar inclui desativar a tela, o compressor etc. (lista a definir). Deseja realmente desligar? Digite yes abaixo</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Digitar texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titulação pH | Pré-verificação</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Iniciar titulação</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Titulação redox | Pré-verificação</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>Titulação MKA | Pré-verificação</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>Iniciar MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>Titulação ISE | Pré-verificação</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Verifique se o eletrodo está na
 solução da amostra antes de iniciar
 a titulação com o botão abaixo.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Verifique se o seu eletrodo está na solução da amostra antes de iniciar a titulação com o botão abaixo.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Verifique se o eletrodo está na solução da amostra antes de iniciar a titulação com o botão abaixo.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular um branco</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Padronizar</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Nível de precisão</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Valor inválido.  Digite um valor entre 0.1 - 20 com no máx. 1 casa decimal.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Ciclo nº </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Conc. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Inclinação 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>Volume 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>Conc. 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>Volume 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>Conc. 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>Volume 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>não é um valor único</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>caractere de controle</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>substituto UTF-16 isolado</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>não é uma data e hora</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>não é um texto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>não é um número</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fora da faixa</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>mais de %n caractere</numerusform>
            <numerusform>mais de %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibração</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Relatório: resultados do método</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Relatório: resultados da titulação</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Relatório: resultados da padronização</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Resultados da análise:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumo dos resultados</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Tituladores Pyxen Line série Q5</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>Nenhum software novo disponível.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>Atualizar sistema</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>Verificando USB...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Reiniciar e atualizar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Iniciando a exportação de relatórios</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Processo concluído</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Falha no processo</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>É necessário reiniciar para atualizar.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Atualização recusada: assinatura inválida.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>Novo firmware disponível!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>Novo aplicativo disponível!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>Atualizando o sistema</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Atualizando o aplicativo: copiando...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Atualizando o aplicativo: reiniciando...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Atualizando firmware: iniciando...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Atualizando firmware: apagando...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Atualizando firmware: programando...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>Firmware atualizado com sucesso!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Atualizando firmware: reiniciando</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Atualização do sistema concluída</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>Falha na atualização do sistema!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Atualização do sistema disponível</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>Reiniciando o sistema</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Falha na atualização do sistema</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Atualização recusada: o arquivo é maior que 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Atualização recusada: espaço livre insuficiente para a atualização.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Falha na instalação: a versão atual é mantida.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Falha na atualização do firmware.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Falha na exportação do relatório: o pen drive está cheio.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Exportação do relatório recusada: um link no pen drive leva para fora do pen drive.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Falha na exportação do relatório: não foi possível gravar no pen drive.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Falha na exportação dos métodos: o pen drive está cheio.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Exportação dos métodos recusada: um link no pen drive leva para fora do pen drive.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Falha na exportação dos métodos: não foi possível gravar no pen drive.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Falha na cópia do banco de dados: o pen drive está cheio.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Cópia do banco de dados recusada: um link no pen drive leva para fora do pen drive.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Falha na cópia do banco de dados: não foi possível gravar no pen drive.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Métodos não lidos: um link no pen drive leva para fora do pen drive.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Métodos não lidos: não foi possível montar o pen drive.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Métodos não lidos: um link no pen drive forma um ciclo.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Exportação do relatório recusada: um link no pen drive forma um ciclo.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Exportação dos métodos recusada: um link no pen drive forma um ciclo.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Cópia do banco de dados recusada: um link no pen drive forma um ciclo.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Falha no relatório do método: o pen drive está cheio.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Relatório do método recusado: um link no pen drive leva para fora do pen drive.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Falha no relatório do método: não foi possível gravar no pen drive.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Relatório do método recusado: um link no pen drive forma um ciclo.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Falha na atualização: não foi possível copiar os arquivos do pen drive.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Atualização recusada: o pen drive ainda está ocupado.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>para baixar atualizações de software para o seu titulador e acessar as funções mais recentes.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation>Protetor de tela</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Sensibilidade da tela</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selecionados</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Imprimir selecionados</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Selecione pelo menos um método para imprimir</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Selecione pelo menos um método para exportar</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>Nenhum método selecionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Exportar métodos</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Imprimir métodos</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24 h</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>Tamanho da porção</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.0001 - 100.0, máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.1 - 100000.0, máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Arquivos e info</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Importar arquivos de configuração</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Exportar arquivos de configuração</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Insira um pen drive USB com o arquivo de configuração que deseja carregar.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Insira um pen drive USB para exportar o arquivo.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Versões de software</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Versão do aplicativo</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>Arquivos e info</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>Nº do modelo</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data de instalação da bureta</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Versões de software</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Ciclo de titulação concluído</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Volume máximo de titulante</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Registro de dados cheio</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibração pendente</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenção pendente</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Configuração | Etapa 1 de 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Configuração | Etapa 2 de 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Definir data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Configuração | Etapa 3 de 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Configuração | Etapa 4 de 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Definir hora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Configuração | Etapa 5 de 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Configuração | Etapa 6 de 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres 
alfanuméricos.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>O nome do instrumento é obrigatório</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Configuração | Etapa 7 de 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Monte a haste do porta-eletrodos</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuração | Etapa 13 de 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Conclusão</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>A configuração está concluída! Toque em Concluir para começar a usar o instrumento.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>Configuração concluída!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Agora você pode iniciar sua primeira titulação.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Número da etapa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuração | Etapa 13 de 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Seleção do tamanho da bureta</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Tamanho da bureta</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data de instalação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuração | Etapa 12 de 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data de instalação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salvar data</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Configuração | Etapa 8 de 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Ajuste a cabeça do porta-eletrodos e insira os eletrodos</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Configuração | Etapa 9 de 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Instale a bureta e a tampa</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Configuração | Etapa 10 de 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Conecte o suporte do frasco de reagente</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Configuração | Etapa 11 de 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Conecte os tubos com código de cores às portas 
 da válvula e aos componentes.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuração | Etapa 12 de 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Conecte os eletrodos e a fonte de alimentação 
 às entradas identificadas</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Resumo da padronização</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Não foi possível salvar os resultados. Os valores mostrados são mantidos.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Nenhum ciclo está incluído na média. A concentração do titulante é mantida.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>Não foi possível salvar a concentração do titulante.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulação direta</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Eletrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensaio</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. na média</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Nº ciclo</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Resultado conc. (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. ponto final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nº de ciclos</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. média</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuração</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Ciclo nº 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> EM ANDAMENTO</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Parar ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo nº </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EM ANDAMENTO</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | PARADO</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Padronizar titulante</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EM ANDAMENTO</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Padronizar titulante | PARADO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1º ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2º ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3º ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>º ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Iniciar </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titulação</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Cancelando a titulação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>Deseja realmente cancelar a titulação? Os ciclos atuais não serão salvos</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Cancelando a padronização</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>Deseja realmente cancelar a padronização? Os ciclos atuais não serão salvos</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo parado</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>O ciclo foi parado e os dados não foram salvos.</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>Vol. (mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>Conc. est.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Iniciar 1º ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>A padronização foi interrompida: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>A titulação foi interrompida: o controlador da bureta e das sondas reiniciou.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Bureta fora da posição de carga</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>O agitador não está como mostrado: o controlador da bureta e das sondas não aceitou a sua velocidade.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Branco médio (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Valor do branco (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Resultado conc.</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Não foi possível salvar os resultados. Os valores mostrados são mantidos.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>Não foi possível salvar o branco.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Eletrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensaio</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Reagente</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. na média</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Nº ciclo</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>pH inicial</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>mV inicial</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>Nº resultado</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. ponto final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nº de ciclos</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. média</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>Ensaio em branco</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulação direta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulação</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>Setpoint de temperatura</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Setpoint</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibração</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>Editar nome | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Concluir edição</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Editar nome e senha</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Editar eletrodo</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Editar titulante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Editar titulação</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Copiar método</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Excluir método</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Editar método | Método 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Editar nome e senha</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Editar sensor</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Editar titulante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Editar titulação</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Excluir método</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Concluir edição</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Current Temperature</source>
        <translation>Temperatura atual</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>Calibração sonda ATC</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Valor inválido. Digite um valor entre</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Valor inválido. Digite um valor entre 32.0 - 192.0 °F.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Entrada manual (MAN) de temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Salvar hora</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>Sobre esta tela</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>O titulador permite tocar em “Aceitar” para aceitar o valor de tampão de pH exibido ou em “Editar” para digitar o valor de pH correto do padrão.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>O cabeçalho do resumo mostra o nome do método, o titulante, a data e a hora do ensaio e os identificadores de amostra usados.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>Cada ciclo tem uma marca de inclusão. Apenas os ciclos marcados são usados para calcular a média e o desvio padrão relativo (RSD). Toque em uma marca para incluir ou excluir o respectivo ciclo.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>O botão “Exportar” salva o resumo em um pen drive USB inserido no titulador.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>Em uma titulação direta, a razão de reação é o número de mols de analito na amostra que reagem com um mol de titulante. Digite a razão no campo de texto com o teclado numérico e toque em “Salvar” para voltar à tela anterior.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Em uma retrotitulação, a razão de reação é o número de mols de reagente em excesso que reagem com um mol de titulante; a razão de reação do reagente indica os mols de analito que reagem com um mol de reagente. Digite a razão com o teclado numérico e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>A tela inicial oferece acesso rápido às funções essenciais do titulador e exibe as informações principais.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>A tela inicial exibe os botões e as informações adequados às condições e configurações atuais, portanto nem todos os botões são sempre exibidos. Por exemplo, na primeira configuração do titulador, apenas o botão “Nova titulação” é exibido.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>O botão “Nova titulação” abre o fluxo passo a passo para configurar uma nova titulação, incluindo os parâmetros de eletrodo, titulante e titulação.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>O botão “Repetir última titulação” leva diretamente à tela “Pré-verificação da titulação”. Os últimos parâmetros usados de eletrodo, titulante e titulação, bem como os resultados da calibração do eletrodo e da padronização do titulante (quando aplicável), são usados para calcular os resultados da titulação da amostra.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>O botão “Usar método salvo” leva à seção Métodos, onde se cria, edita ou executa um método.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>A área de navegação à esquerda contém os ícones Voltar (navegação), Início, Configurações gerais, Registros, Métodos, Bureta e Medição direta.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>O ícone “Voltar” leva à última tela exibida quando está ativo. O ícone “Voltar” fica azul quando está ativo e cinza quando não está.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>O ícone “Configurações gerais” leva à seção Configurações gerais.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>O ícone “Registros” leva aos registros: Titulação, Titulante, Calibração e Medição direta.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>O ícone “Métodos” leva à seção Métodos.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>O ícone “Bureta” leva à seção Configuração e manutenção da bureta.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>O ícone “Medição direta” leva à seção Medição direta.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Quando nenhum método está ativo, o botão “Eletrodo” é exibido e leva à configuração do eletrodo de um método não salvo.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Quando nenhum método está ativo, o botão “Titulante” leva à configuração do titulante de um método não salvo.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Quando nenhum método está ativo, o botão “Titulação” leva à configuração da titulação de um método não salvo.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuração de nova titulação</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>O botão “Iniciar configuração” começa a configuração passo a passo de uma nova titulação. O titulador guia o usuário pela configuração do eletrodo, do titulante e da titulação, nessa ordem; os parâmetros digitados são mantidos como método atual não salvo e podem ser salvos depois como método.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. eletrodo</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>O titulador suporta quatro tipos de eletrodo. Um eletrodo de pH permite titulações ácido-base na escala de pH, um eletrodo redox titulações redox em mV, um eletrodo ISE-Titulação titulações de precipitação e complexométricas em mV, e um eletrodo ISE-MKA determinações por adição conhecida múltipla (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Toque em uma linha para editar o parâmetro, como o tipo de eletrodo, o nome do eletrodo ou a resolução de pH. Quando todos os parâmetros estiverem definidos, toque em “Próximo” para continuar com a configuração do titulante.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Digite no teclado um nome para o eletrodo com até 14 caracteres alfanuméricos. O nome aparece no método, nos registros e nos relatórios. Toque em “Salvar” para manter o nome e voltar à configuração do eletrodo.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titulante</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>A configuração do titulante contém o nome do titulante, o seu identificador, a forma de informar a concentração e os parâmetros de padronização. Toque em uma linha para editar o parâmetro e toque em “Próximo” para continuar com a configuração da titulação.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nome de titulante personalizado</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Digite um nome para um titulante que não está na lista de titulantes predefinidos. O nome pode ter até 14 caracteres alfanuméricos. Toque em “Salvar” para manter o nome e voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID do titulante</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>O ID do titulante identifica o frasco ou lote de titulante em uso, por exemplo o número do lote. Digite no teclado até 14 caracteres alfanuméricos e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo entrada conc.</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Selecione como a concentração do titulante é informada. “Nominal” usa a concentração impressa no frasco do titulante, “Padronizar” determina a concentração titulando um padrão antes das titulações de amostras. Toque na opção para selecioná-la e voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentração nominal</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a concentração nominal do titulante em mol/L (M) informada pelo fornecedor. São aceitas até 4 casas decimais. Toque em “Salvar” para voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Razão de reação da padronização</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>A razão de reação da padronização é o número de mols de padrão que reagem com um mol de titulante. Digite a razão no campo de texto com o teclado numérico e toque em “Salvar” para voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome de padrão personalizado</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Digite um nome para um padrão que não está na lista de padrões predefinidos. O nome pode ter até 14 caracteres alfanuméricos. Toque em “Salvar” para manter o nome e voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Selecione como a quantidade de padrão é informada em cada ciclo de padronização: um peso fixo em g ou um volume fixo em mL digitado uma vez, ou uma quantidade variável digitada no início de cada ciclo.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Massa molar do padrão</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a massa molar do padrão em g/mol. Ela é usada para converter o peso do padrão em mols. Toque em “Salvar” para voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza do padrão</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a pureza do padrão em porcentagem, conforme o certificado. Toque em “Salvar” para voltar à configuração do titulante.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume pré-dosagem titulante</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>O volume de pré-dosagem do titulante é adicionado de uma só vez à amostra antes do início da titulação, para encurtar a titulação quando se sabe que o ponto final está mais adiante. Digite o volume em mL com o teclado numérico; 0 significa sem pré-dosagem. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total máx. titulante</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>O volume total máx. de titulante é o maior volume de titulante em mL que o titulador dispensa em um ciclo. Se for atingido sem um ponto final, o ciclo termina. Digite o volume com o teclado numérico e toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>A duração da pré-agitação é o tempo em segundos inteiros durante o qual a amostra é agitada antes da adição da primeira dose de titulante. Digite um valor de 0 a 10000 com o teclado numérico e toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titulação</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Toque em uma linha para editar um parâmetro da titulação. A primeira linha mostra o titulante selecionado na configuração do titulante. Quando todos os parâmetros estiverem definidos, toque em “Próximo” para continuar.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Técnica de titulação:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Ponto de equivalência: o titulador determina o ponto final a partir da forma da curva de titulação, no ponto em que a resposta do eletrodo varia mais rapidamente por volume de titulante adicionado.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Ponto final predefinido: a titulação para quando a leitura atinge um valor de pH ou mV digitado pelo usuário.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Número de pontos finais:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>O titulador permite selecionar até 2 pontos de equivalência e até 3 pontos finais predefinidos.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Tipo de titulação:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Titulação direta: o titulante é adicionado à amostra até que o analito tenha reagido completamente.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Retrotitulação: um excesso conhecido de reagente é adicionado à amostra, e o reagente que resta após a reação com o analito é titulado com o titulante.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores dos pontos finais</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite com o teclado numérico o valor de pH ou mV em que cada ponto final predefinido é atingido, um valor para cada ponto final. Um valor de pH fica entre 0.00 e 14.00, um valor mV entre -2000.0 e +2000.0 mV. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentração do padrão</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a concentração da solução padrão em mol/L (M). São aceitas até 5 casas decimais. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Branco necessário</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Selecione se é necessária uma titulação do branco. “Não” não titula nenhum branco, “Fixo” subtrai um volume de branco digitado uma vez e “Variável” oferece o botão “Titular um branco” na tela “Pré-verificação da titulação”, para que o branco seja titulado antes das amostras.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades do resultado</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Selecione a unidade em que o resultado de cada ciclo é calculado e exibido, como uma concentração, uma porcentagem ou um peso por volume. As linhas seguintes, como a quantidade de amostra, mudam conforme a unidade escolhida.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Unidades do resultado (F*Consumo mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>Com esta unidade, o resultado é o consumo de titulante em mmol multiplicado pelo fator F. F é um número sem unidade; digite-o com o teclado numérico e toque em “Salvar”. Um F de 1 dá o consumo em mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantidade de amostra</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Selecione como a quantidade de amostra é informada em cada ciclo: um peso fixo ou um volume fixo digitado uma vez, ou uma quantidade variável digitada no início de cada ciclo.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantidade de reagente</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Selecione como a quantidade de reagente adicionada em uma retrotitulação é informada: pela concentração e volume, pelo peso ou como cálculo manual em mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentração do reagente</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a concentração do reagente em mol/L (M). São aceitas até 4 casas decimais. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume do reagente</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, o volume de reagente em mL adicionado a cada amostra. São aceitas até 5 casas decimais. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Massa molar do reagente</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a massa molar do reagente em g/mol. São aceitas até 2 casas decimais. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza do reagente</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, a pureza do reagente em porcentagem. São aceitas até 2 casas decimais. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso de reagente fixo</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Digite no campo de texto, com o teclado numérico, o peso de reagente em g adicionado a cada amostra. Toque em “Salvar” para voltar.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar eletrodo</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>Um eletrodo de pH ou um eletrodo íon-seletivo é calibrado com um a cinco padrões. Coloque o eletrodo em cada padrão, um de cada vez, e siga as instruções na tela.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Um eletrodo redox é calibrado em um ponto: o titulador registra um offset de mV relativo em relação a um padrão de potencial conhecido.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>A última calibração de um eletrodo é usada automaticamente nas medições e titulações com esse eletrodo, e cada calibração é salva no registro de calibração.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Pré-verificação da titulação</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Quando o branco do método é variável, o botão “Titular um branco” é exibido. Toque nele para titular o branco antes das amostras; o resultado é subtraído dos resultados das amostras.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Verifique se o eletrodo, o titulante e a amostra estão no lugar e toque em “Iniciar titulação” para iniciar o primeiro ciclo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>O botão “Diagnóstico” leva às funções de diagnóstico do titulador e à redefinição de fábrica.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>O botão “Tela” leva às configurações de tela: brilho, nome do instrumento, data, hora, idioma e calibração da tela.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>O botão “Arquivos e info” leva à versão do firmware e à atualização do titulador a partir de um pen drive USB.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>O botão “Notificações” leva às configurações dos lembretes de manutenção e calibração.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>As funções de diagnóstico verificam as partes do titulador. A redefinição de fábrica também é acessada aqui: toque no botão “Diagnóstico” do menu principal Configurações e depois no botão “Redefinição de fábrica”.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Redefinição de fábrica</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Uma redefinição de fábrica devolve o titulador ao estado em que saiu da fábrica: todas as configurações, registros e dados são excluídos. O titulador pede confirmação antes de começar.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>A opção de manter os métodos vem ativada por padrão. Deixe-a ativada para manter os métodos salvos durante a redefinição, ou desative-a para excluí-los também.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>As configurações de tela incluem o brilho da tela, o nome do instrumento, a data, a hora, o idioma da interface e a calibração da tela. Toque em uma linha para alterar a configuração.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Ajuste o brilho da tela movendo o controle deslizante ou tocando nas setas. A alteração é aplicada imediatamente e mantida quando o titulador é desligado.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Digite no teclado um nome para o titulador com até 14 caracteres alfanuméricos. O nome aparece no topo de cada tela e nos relatórios. Toque em “Salvar” para mantê-lo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Defina a data atual girando as rodas de mês, dia e ano e toque em “Salvar”. A data aparece no topo de cada tela e é salva com cada entrada de registro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Defina a hora atual girando as rodas de hora e minuto, escolha o formato de 12 ou 24 horas e toque em “Salvar”. A hora aparece no topo de cada tela e é salva com cada entrada de registro.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Selecione na lista o idioma da interface. Todas as telas mudam imediatamente para o idioma selecionado.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Selecione como a temperatura da amostra é obtida: medida por uma sonda de temperatura (ATC) ou digitada manualmente (MAN). Uma temperatura manual é digitada em graus Celsius com o teclado numérico.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibração da tela</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>A calibração da tela alinha os pontos de toque com a imagem. Toque em “Calibrar” e toque no centro de cada cruz que aparecer na tela até a calibração terminar.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Arquivos e info</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>Esta tela mostra a versão do firmware do titulador e leva à atualização do firmware a partir de um pen drive USB.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Insira um pen drive USB com uma atualização de firmware e toque em “Atualizar”. Não desligue o titulador nem remova o pen drive durante a atualização.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>As notificações lembram o usuário das tarefas periódicas. Toque em “Manutenção pendente” para definir o lembrete de manutenção ou em “Calibração pendente” para definir o lembrete de calibração de cada tipo de eletrodo.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenção pendente</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Selecione com que frequência o titulador lembra que a manutenção está pendente: a cada 1, 3, 6 ou 12 meses, ou sem alerta.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registros de dados</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>O titulador mantém quatro registros: o registro de titulações, o registro de titulantes, o registro de calibração e o registro de medição direta. Toque em um registro para ver as entradas.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Quando faltar menos de 5% para um registro ficar cheio, um aviso é exibido. Exporte ou exclua entradas antigas para liberar espaço; quando um registro está cheio, a entrada mais antiga é substituída pela mais recente.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibração</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>O registro de calibração guarda até 50 calibrações de até cinco padrões cada. Para cada calibração são salvos o eletrodo, os padrões, as leituras, a inclinação e o offset, a temperatura e a data e hora.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>A calibração mais recente aparece no topo da lista.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Cada linha da lista mostra o número da calibração (1 a 50), o tipo de eletrodo e a data e hora da calibração.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Toque em uma linha para ver os detalhes dessa calibração.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>O botão “Exportar” salva as calibrações selecionadas em um pen drive USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>O botão “Imprimir” imprime as calibrações selecionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>O botão “Lixeira” exclui as calibrações selecionadas depois que o usuário confirma a exclusão.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medição direta</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>O registro de medição direta guarda até 100 pontos de medição. Para cada ponto são salvos o modo de leitura, a leitura com sua unidade, a temperatura, o eletrodo, o identificador da amostra e a data e hora.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>A lista mostra as medições salvas, a mais recente no topo.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Toque em uma linha para ver os detalhes dessa medição em forma de relatório.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>O botão “Exportar” salva as medições selecionadas em um pen drive USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>O botão “Imprimir” imprime as medições selecionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>O botão “Lixeira” exclui as medições selecionadas depois que o usuário confirma a exclusão.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Resumo do registro de medição direta</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>Esta tela mostra a medição salva em forma de relatório, com a leitura, a temperatura, o eletrodo, o identificador da amostra e a data e hora.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>O botão “Exportar” salva o resumo em um pen drive USB, o botão “Imprimir” o imprime e o botão “Voltar” retorna à lista.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>Esta tela lista os métodos salvos; o titulador guarda no máximo dez métodos. O botão “Criar novo método” inicia a configuração de um novo método.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>Um ícone de cadeado indica um método protegido por senha. A senha é solicitada antes que o método possa ser editado.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Toque em um método para ir à sua tela “Pré-verificação da titulação” e executá-lo.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Mantenha um método pressionado para ver uma visão rápida dos seus parâmetros principais.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>O ícone “Editar” abre o menu “Editar método” desse método.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Para criar um método, toque em “Criar novo método”, digite o nome e, se desejar, uma senha, e configure o eletrodo, o titulante e a titulação.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>O botão “Imprimir” imprime todos os métodos salvos.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Quando um pen drive USB com métodos é inserido, o titulador oferece a importação na tela inicial.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>O botão “Importar” copia métodos de um pen drive USB para o titulador.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>O botão “Exportar” copia os métodos salvos para um pen drive USB.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Editar método</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>O menu de edição lista as partes do método que podem ser alteradas. Toque em um botão para editar essa parte.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>O botão “Editar eletrodo” abre a configuração do eletrodo do método.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>O botão “Editar titulante” abre a configuração do titulante do método.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>O botão “Editar titulação” abre a configuração da titulação do método.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>Depois de tocar em “Salvar”, o titulador confirma que as alterações foram salvas no método.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>O botão “Concluir edição” fecha o menu de edição e volta à lista de métodos.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>O botão “Copiar método” salva uma cópia do método com um novo nome.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>O botão “Excluir método” exclui o método depois que o usuário confirma a exclusão.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>A tela Bureta contém a configuração e a manutenção da bureta.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Selecione o tamanho da bureta instalada: 10, 20 ou 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Digite a data em que a bureta foi instalada, para que o titulador possa lembrar a sua manutenção.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Um ciclo de enxágue enche e esvazia a bureta. Selecione o número de ciclos de enxágue de 1 a 10 e toque em “Enxaguar”; o botão “Parar” encerra o enxágue.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>O volume dispensado define se o botão “Dispensar” dispensa de forma contínua ou um volume predefinido.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Com a dispensação contínua, o titulante é dispensado enquanto o botão “Dispensar” for mantido pressionado.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>Com um valor predefinido, cada toque no botão “Dispensar” dispensa esse volume fixo.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data de instalação da bureta</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Defina a data em que a bureta foi instalada girando as rodas de mês, dia e ano e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume dispensado</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Selecione como o botão “Dispensar” dispensa o titulante: Contínuo ou Valor predefinido.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Contínuo: o titulante é dispensado enquanto o botão “Dispensar” for mantido pressionado.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Valor predefinido: digite o volume em mL com o teclado numérico; cada toque no botão “Dispensar” dispensa esse volume.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Modo de leitura</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>Esta tela mostra a medição ao vivo do eletrodo com sua unidade e a temperatura.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>O botão “Eletrodo” abre a configuração do eletrodo da medição direta.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>O botão “Cal” inicia uma calibração do eletrodo.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>O botão “Salvar” salva a leitura atual no registro de medição direta.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Toque no botão “Agitar” para ligar ou desligar o agitador; mantenha-o pressionado para definir a velocidade de agitação.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Selecione o modo de leitura da medição direta: pH, Redox ou ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Digite um nome para o eletrodo com até 14 caracteres.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Para pH, selecione a resolução 0.1, 0.01 ou 0.001 e o grupo de tampões usado na calibração: USA (1.68, 4.01, 7.00, 10.01, 12.46) ou DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Para ISE, selecione o tipo de eletrodo íon-seletivo: um dos eletrodos oferecidos pela Pyxen Scientific ou um dos tipos genéricos X-, X+, X-2 e X+2; depois selecione os algarismos significativos e a unidade do resultado.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Selecione a velocidade de agitação: Muito lenta, Lenta, Média (padrão), Rápida, Muito rápida ou Sem agitação.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Selecione se cada medição salva recebe um identificador de amostra, digitado manualmente ou incrementado automaticamente.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>ID da amostra - autoincremental</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Digite no teclado um prefixo de até 10 caracteres alfanuméricos. O titulador acrescenta a ele um número sequencial a partir de “_001”, de modo que as amostras se chamam, por exemplo, “Sample_001”, “Sample_002” e assim por diante. Toque em “Salvar” para manter o prefixo.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>ID da amostra - manual</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Digite no teclado o identificador da amostra. O identificador é salvo com o resultado. Toque em “Salvar” para mantê-lo.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Criar método</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Digite um nome para o método com 1 a 14 caracteres.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>Se desejar, digite uma senha com 1 a 14 caracteres. Um método com senha só pode ser editado depois que a senha for digitada.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>O botão “Cancelar” sai da tela sem criar o método.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>O botão “Salvar” mantém o nome e a senha.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>Em seguida vem a configuração do eletrodo, do titulante e da titulação do método.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Toque em “Próximo” para passar à parte seguinte da configuração.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>No fim da configuração, toque em “Salvar método”.</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>O titulador confirma que o método foi salvo; ele passa então a constar na seção Métodos.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Selecione o eletrodo íon-seletivo em uso entre os eletrodos oferecidos pela Pyxen Scientific; o titulador passa a conhecer o íon medido e sua carga.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Para outro eletrodo, selecione um tipo genérico: X- para um íon de carga -1 ou X+ para um íon de carga +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medição direta</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Selecione a unidade em que a concentração de uma medição íon-seletiva é exibida, como M, mM, mg/L ou ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome do titulante</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Selecione o titulante na lista de titulantes predefinidos ou selecione “Personalizado” para digitar um nome de até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Selecione o padrão usado na padronização do titulante na lista de padrões predefinidos ou selecione “Personalizado” para digitar um nome de até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidade de agitação</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>A velocidade de agitação é definida para otimizar a titulação conforme a amostra e o eletrodo. A velocidade ideal permite a mistura mais eficiente da solução da amostra sem gerar um grande vórtice, muitas bolhas ou respingos que possam interferir no desempenho do eletrodo e afetar a integridade da amostra. Uma velocidade média deve servir para a maioria das amostras.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>Calibrar pH (tela Salvar valor da solução de calibração)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Digite com o teclado numérico o valor de pH do padrão de calibração na sua temperatura, um valor entre 0.00 e 14.00, e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>Calibrar pH (tela Ponto de calibração concluído)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>O ponto de calibração foi registrado. Toque em “Próximo” para calibrar com o próximo tampão ou em “Concluído” para encerrar a calibração.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>Calibrar pH (tela Resultado da calibração)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>Esta tela mostra o resultado da calibração: a inclinação e o offset do eletrodo. Toque em “Aceitar” para usar a calibração; ela é salva no registro de calibração.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Resumo da calibração</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>O resumo da calibração mostra o eletrodo, os padrões usados com suas leituras e a inclinação e o offset da calibração. Toque em “Imprimir” para imprimi-lo ou em “Voltar” para retornar.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>Calibrar pH (tela Forçar)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Durante uma calibração de pH, o titulador indica quando o eletrodo de pH se estabilizou. Há a opção de ignorar os critérios de estabilidade definidos no titulador. Ao tocar em “Forçar”, o usuário aceita o estado atual do eletrodo antes que os critérios de estabilidade sejam atingidos e pode editar ou aceitar o valor do tampão de pH.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>Calibrar pH (Editar e Aceitar)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Pré-verificação da padronização do titulante</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Verifique se o eletrodo, o titulante e o padrão estão no lugar e toque em “Iniciar” para iniciar o primeiro ciclo de padronização.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Tela do ciclo</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>O topo da tela mostra o nome do método e o estado do ciclo.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>O gráfico mostra a curva de titulação à medida que é registrada, com o pH ou os mV atuais e o volume de titulante dispensado.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>Os resultados dos ciclos concluídos são listados à direita.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>O botão “Parar ciclo” para o ciclo em andamento.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Toque no botão “Agitador” para ligar ou desligar o agitador; mantenha-o pressionado para definir a velocidade de agitação.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Quando um ciclo termina, toque em “Iniciar ciclo” ou “Iniciar próximo ciclo” para iniciar o próximo ciclo, ou em “Concluir” para ir ao resumo.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Resumo da padronização</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>A tabela de resultados lista para cada ciclo o número do ciclo, o identificador da amostra, o resultado, os volumes nos pontos finais e o pH inicial.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>A média e o RSD dos ciclos incluídos são exibidos no fim da tabela.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>O botão “Imprimir” imprime o resumo.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>O botão “Próximo” aceita a padronização e usa o seu resultado como concentração do titulante.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>O botão “Voltar” retorna para repetir a padronização.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Resumo da titulação</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>Os resultados da titulação são salvos automaticamente no registro de titulações.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>A tabela de resultados lista para cada ciclo o número do ciclo, o identificador da amostra, o resultado e os volumes nos pontos finais.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>A média e o RSD dos ciclos incluídos são exibidos abaixo da tabela.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Arraste a tabela ou use a barra de rolagem para ver todos os ciclos.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>O botão “Imprimir” imprime o resumo da titulação com os resultados.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>O botão “Repetir” executa a titulação novamente com o mesmo método.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulações</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>O registro de titulações guarda até 100 titulações de até cinco ciclos cada, com os dados brutos de cada ciclo.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>A lista mostra as titulações salvas, a mais recente no topo.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Cada linha da lista mostra o número da titulação, o nome do método e a data e hora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Toque em uma linha para ver os detalhes dessa titulação.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>O botão “Exportar” salva as titulações selecionadas em um pen drive USB e o botão “Imprimir” as imprime.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>O botão “Lixeira” exclui as titulações selecionadas depois que o usuário confirma a exclusão.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>O registro de titulantes guarda até 100 padronizações de até cinco ciclos cada.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>Os dados brutos de cada ciclo são salvos com a padronização.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>A lista mostra as padronizações salvas, a mais recente no topo.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Cada linha da lista mostra o número da padronização, o nome do titulante e a data e hora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Toque em uma linha para ver os detalhes dessa padronização.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>O botão “Exportar” salva as padronizações selecionadas em um pen drive USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>O botão “Imprimir” imprime as padronizações selecionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>O botão “Lixeira” exclui as padronizações selecionadas depois que o usuário confirma a exclusão.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>Calibrar ISE</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>Esta tela mostra a concentração do padrão, a leitura em mV, a temperatura com sua origem, MAN para um valor manual ou ATC para uma sonda de temperatura, e o estado, Estabilizando ou Pronto.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Toque em “Forçar” para aceitar a leitura antes que o eletrodo atinja os critérios de estabilidade.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Calibrar redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Coloque o eletrodo redox no padrão e digite o seu potencial conhecido em mV, um valor entre -2000.0 e +2000.0 mV. O titulador registra a diferença em relação à leitura como offset de mV relativo. Toque em “Salvar” para concluir.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE é a variação desejada da resposta do eletrodo em mV a cada dose. Digite um valor no campo de texto com o teclado numérico. Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin é o menor volume de titulante em mL adicionado em uma dose.  Digite um valor no campo de texto com o teclado numérico.  Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax é o maior volume de titulante em mL adicionado em uma dose.  Digite um valor no campo de texto com o teclado numérico.  Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Critério de estabilidade dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt é a deriva do eletrodo em mV por minuto abaixo da qual uma leitura é considerada estável.  Digite um valor no campo de texto com o teclado numérico.  Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo de resposta mín. tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin é o menor tempo em segundos que o titulador aguarda após uma dose antes de fazer a leitura.  Digite um valor no campo de texto com o teclado numérico.  Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo de resposta máx. tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax é o maior tempo em segundos que o titulador aguarda após uma dose por uma leitura estável.  Digite um valor no campo de texto com o teclado numérico.  Toque em “Salvar” para voltar à tela Personalizado. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>O limiar é o valor absoluto mínimo de dE/dV em mV/mL que um pico da curva de titulação deve atingir para ser detectado como ponto de equivalência. Digite um valor com o teclado numérico e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Razão de reação</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Razão de reação do reagente</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>A razão de reação do reagente é o número de mols de analito que reagem com um mol do reagente adicionado em uma retrotitulação. Digite a razão com o teclado numérico e toque em “Salvar”.</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibração pendente</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Digite para cada tipo de eletrodo o intervalo em horas após o qual o titulador lembra o usuário de que uma calibração está pendente. Um valor de 0 desativa o lembrete.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Razão de reação do titulante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Digite a concentração do titulante de adição conhecida e selecione a sua unidade: M, mM ou mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Para uma concentração em mg/L também é necessária a massa molar do titulante em g/mol; digite-a na linha exibida para isso.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - Config. titulação</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Toque em uma linha para editar um parâmetro da adição conhecida múltipla (MKA). Quando todos os parâmetros estiverem definidos, toque em “Próximo”.</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>A primeira linha mostra o titulante usado como adição conhecida.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>O volume total da solução é o volume da amostra mais o eventual ajustador de força iônica (ISA) em mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Por exemplo, uma amostra de 50.00 mL à qual se adicionam 2.00 mL de ISA dá um volume total da solução de 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. do branco necessária</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Selecione se a concentração do branco é necessária.  “Sim” subtrai a concentração do branco do resultado.  “Não” usa o resultado tal como medido.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Esta é a barra lateral. Todos os outros elementos da interface são acessados a partir daqui</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>O nome do instrumento é indicado aqui</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>A hora e a data atuais são indicadas aqui</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Este rótulo indica o nome do conteúdo atual</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>O conteúdo principal do aplicativo é exibido nesta área</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Contém elementos como menus, exibição de leituras, gráficos, tabelas de resumo e mais</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>É aqui que o usuário interage com o aplicativo na maior parte do tempo</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.00001 - 10,000 com no máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Massa molar do titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.01 - 100,000 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - foi salvo com as novas configurações.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Próximo: titulação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Padronizar titulante</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nome de titulante personalizado</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome do titulante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>O nome do titulante é obrigatório</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>ID do titulante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentração nominal</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.0001 - 100.0, máx. 4 casas decimais.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.1 - 100000.0, máx. 4 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores dos pontos finais</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Digite um valor de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>Digite um valor mV entre - 2000.0 - +2000.0 mV.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Razão de reação da padronização</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
 0.0001 - 100.0 com no máx. 4 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome de padrão personalizado</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres 
alfanuméricos.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Volume de padrão fixo</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Peso de padrão fixo</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
0.00001 - 1000.0 com no máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Massa molar do padrão</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.01 - 100,000 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza do padrão</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.01 - 100.00 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentração do padrão</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.0001 - 100.0, máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.1 - 100000.0, máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume pré-dosagem titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0 e o tamanho da bureta com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total máx. titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0 - 100 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valor inválido. Digite um valor entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Ciclo nº 1 | EM ANDAMENTO</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Parar ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo nº </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EM ANDAMENTO</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | CONCLUÍDO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1º ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2º ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3º ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>º ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Iniciar </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Iniciar 1º ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>  -- pH</source>
        <translation>  -- pH</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>Padronizar titulante</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Nova titulação</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Executar titulação</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Repetir última titulação</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Usar método salvo</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Eletrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titulação</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Última titulação</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Padronizado</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuração de nova titulação</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>A configuração de uma titulação tem 3 etapas</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. eletrodo</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titulante</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titulação</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuração</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - foi salvo com as novas configurações.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Próximo: titulação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Padronizar titulante</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Salvar método</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>Deseja salvar isto como método?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>Salvar como método ainda permite executar a titulação.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Sim, salvar método</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Salvar método</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>O nome do método não pode ficar vazio</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Senha inválida. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>O nome do método já está em uso</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método salvo</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Seu método foi
salvo como</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome do método</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Senha (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Seu método foi
salvo como</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibrar sensor</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>Deseja calibrar
o sensor?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>A calibração do sensor é altamente recomendada para uma leitura precisa.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibrar sensor</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Coloque o eletrodo na primeira solução tampão e toque no ícone de calibração abaixo.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>O sensor foi calibrado com sucesso.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>Deseja padronizar o titulante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>A padronização do titulante é altamente recomendada para uma leitura precisa.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Padronizar o titulante</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>Deseja padronizar
o titulante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>A padronização do titulante é altamente recomendada para uma leitura precisa.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Padronizar titulante | Pré-verificação</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Verifique se o eletrodo está na solução da amostra antes de iniciar a padronização do titulante com o botão abaixo.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Padronizar</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Titulante padronizado</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>O titulante foi padronizado com sucesso.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titulação pH | Pré-verificação</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Verifique se o eletrodo está na
 solução da amostra antes de iniciar
 a titulação com o botão abaixo.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Iniciar titulação 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular um branco</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Resumo da titulação</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Tipo: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Método 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Nome do titulante, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nome do sensor</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. na média</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Resultado médio (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Repetir titulação</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Este método é protegido por senha. Digite a senha para fazer alterações.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Editar nome | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>O nome do método não pode ficar vazio</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres  alfanuméricos.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>A senha e a confirmação devem ser iguais</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Senha inválida. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>O nome já está em uso</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método salvo</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Seu método foi
salvo como - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome do método</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Senha (opcional)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Remover senha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Método 1 - Mayo foi salvo com as novas configurações.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Excluir método</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>Não foi possível excluir o método.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Método excluído</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Seu método foi excluído</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>Deseja realmente excluir este método?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>Esta ação não poderá ser desfeita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Método 01 - Mayo | Pré-verificação</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Verifique se o eletrodo está na
 solução da amostra antes de iniciar
 a titulação com o botão abaixo.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular um branco</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Iniciar titulação</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Padronizar</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Visão rápida do método</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Editar método</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Usar método</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Pen drive USB detectado</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Foi detectado um pen drive USB com métodos. Deseja instalar estes métodos?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Você poderá escolher quais métodos instalar na próxima tela.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Pen drive USB detectado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Instalação em andamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Não remova o pen drive USB até a transferência terminar. Este processo levará cerca de 2 minutos.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Ver métodos</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>Seus métodos foram instalados.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Agora você pode remover o pen drive USB</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Sem gestor de dados</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Escolha primeiro uma titulação ou uma padronização</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>O volume máximo de titulante do método não está definido</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>O método não tem ponto final</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>O tamanho da bureta não está definido</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>A densidade deve ser maior que 0 para uma amostra pesada</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>A quantidade de amostra do método não está definida</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>O volume a dispensar deve ser maior que 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Sem resposta do controlador da bureta e das sondas.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulações</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulação direta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulação</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amônia (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amônio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Brometo (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cádmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Cálcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Dióxido de carbono (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloreto (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cobre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianeto (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoreto (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodeto (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Chumbo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potássio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Prata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sódio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfeto (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensoativo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Ânion monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cátion monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Ânion divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cátion divalente (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores dos pontos finais</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Digite um valor de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>Digite um valor mV entre -2000.0 - +2000.0 mV.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>1º ponto final</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>2º ponto final</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>3º ponto final</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Branco necessário</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.00000 - 1000 com no máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. do branco necessária</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Unidades do resultado</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.0001 - 1000 com no máx. 4 casas decimais.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Razão de reação</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
 0.0001 - 100.0 com no máx. 4 casas decimais.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Razão de reação do reagente</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
 0.00001 - 1000.0, máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Razão de reação do titulante</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantidade de reagente</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.001 - 10,000 com no máx. 3 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Massa molar do reagente</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.01 - 100,000 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza do reagente</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.01 - 100.00 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso de reagente fixo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
0.00001 - 1000.0 com no máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume do reagente</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.00001 - 1000.0 com no máx. 5 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentração do reagente</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.0001 - 100.0 com no máx. 4 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Massa molar da amostra</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.01 - 100,000 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Quantidade de amostra</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Peso de amostra fixo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
0.00001 - 1000.0 com no máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Volume de amostra fixo</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>Nº da porção</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>porção</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 
0.001 - 1000.0 com no máx. 3 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Densidade da amostra</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.001 - 100.0 
com no máx. 3 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume pré-dosagem titulante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0 e o tamanho da bureta com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total máx. titulante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0 - 100 com no máx. 2 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valor inválido. Digite um valor entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>ID da amostra - manual</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>ID da amostra - autoincremental</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>O ID da amostra não pode ficar vazio</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Caracteres especiais não são permitidos</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 10 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome inválido. Digite até 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titulação | 3 de 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> A MM da amostra não pode ficar vazia!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> A quantidade de amostra não pode ficar vazia!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> A densidade da amostra não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - foi salvo com as novas configurações.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Criar método</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Executar titulação</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titulação | 3 de 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> A razão de reação não pode ficar vazia!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> O peso da amostra não pode ficar vazio!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> A quantidade de amostra não pode ficar vazia!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> A densidade da amostra não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Criar método</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método atualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - foi salvo com as novas configurações.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Próximo: salvar configurações</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Resumo da titulação</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>Repetir MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Repetir titulação</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Seu método foi
salvo como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total da solução</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 10000 com no máx. 3 casas decimais.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Ponto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Ponto final predef.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fixo</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variável</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fixo</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variável</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Cuidadoso</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muito rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sem agitação</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulação direta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulação</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manual</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manual</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitulação do branco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Autoincremental</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm em peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amônia (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amônio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Brometo (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>Cádmio (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Cálcio (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Dióxido de carbono (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloreto (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>Cobre (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianeto (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoreto (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodeto (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Chumbo (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potássio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Prata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sódio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Sulfeto (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensoativo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Ânion monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cátion monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Ânion divalente (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Cátion divalente (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloreto de sódio (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Pen drive USB detectado</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Foi detectado um pen drive USB com métodos. Deseja instalar estes métodos?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Você poderá escolher quais métodos instalar na próxima tela.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Não oferecido:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Valor inválido. Digite um valor entre 0.1 - 100.0 com no máx. 1 casa decimal.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose mínima</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valor inválido.  Digite um valor entre 0.001 - 10.000 com no máx. 3 casas decimais.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose máxima</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Critério de estabilidade dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Valor inválido. Digite um valor entre 0.1 - 200.0 com no máx. 1 casa decimal.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo de resposta mín. tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 150 sem casas decimais.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo de resposta máx. tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 15000 sem casas decimais.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Valor inválido. Digite um valor entre 1 - 20000 sem casas decimais.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controle do processo personalizado</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>gramas</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Salvar-Iniciar</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valor inválido. Digite um valor entre 0.00001 - 1000.0, máx. 5 casas decimais.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Digite um valor</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>O valor deve ser maior que 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variável</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Digite um valor</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Peso de amostra variável</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Volume de amostra variável</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Peso de padrão variável</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Volume de padrão variável</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>Versão QML</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Versão Core</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>Versão MSP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Gerar todos os relatórios</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Toque para continuar</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuração</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Digitar texto</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Métodos recusados</translation>
    </message>
</context>
</TS>
