<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Измерение сохранено</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>Измерение сохранено</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Бюретка</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ждите</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Дозировать</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Промыть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Объём бюретки</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Объём бюретки изменён</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>Новый объём бюретки сохранён.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Циклы промывки</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Объём дозирования</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>Промывка остановлена: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>Дозирование остановлено: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>Заполнение остановлено: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Дата установки бюретки</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Сохранить дату</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>Дозирование не удалось: бюретка отклонила его (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>Промывка не удалась: бюретка отклонила её (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>Заполнение не удалось: бюретка отклонила его (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>Заполнение не удалось: бюретка не сообщает о своём положении загрузки.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>Промывка не удалась: бюретка не сообщает о своём положении загрузки.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>Титрование не удалось начать: бюретка не сообщает о своём положении загрузки.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>Возврат в положение загрузки не удался: бюретка не сообщает о своём положении загрузки.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>Дозирование не удалось: бюретка не сообщает, что оно выполняется.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>Промывка не удалась: бюретка не сообщает, что ход выполняется.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>Возврат в положение загрузки не удался: бюретка отклонила его (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>Остановка не удалась: бюретка не сообщает, что она остановлена.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Объём дозирования</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Введите значение, не более 
2 знаков после запятой.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>Заданное значение должно быть меньше 
макс. объёма бюретки</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Дата установки бюретки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Сохранить дату</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Дата установки сохранена</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>Дата установки бюретки сохранена.</translation>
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
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Калибр. электрода</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Промойте электрод, поместите его
 в калибровочный раствор и нажмите
 кнопку «Старт».</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Убедитесь, что электрод находится
 в калибровочном растворе, прежде чем
 нажать кнопку запуска калибровки.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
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
        <translation>Обход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Мешалка работает не так, как показано: контроллер бюретки и датчиков не принял её скорость.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>ч</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>Калибровка pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>Калибровка RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Калибровка </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>Точка калибровки принята!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Нажмите «Далее» для калибровки
 по другому раствору</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Нажмите «Готово» для завершения
 калибровки этого модуля</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>Не удалось сохранить калибровку.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Калибровка экрана</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Если изображение смещено, выровняйте его с помощью калибровки экрана.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Нажмите «Начать калибровку», чтобы начать.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Результат калибровки</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>Не удалось сохранить наклон.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Наклон (результат калибровки)</translation>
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
        <translation>Знач. калибр. р-ра</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>Значение не может быть пустым.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Знач. калибр. р-ра</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>Введите pH от </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Введите значение от </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Датчик откалиброван</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>Датчик успешно откалиброван</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Сводка калибровки</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Средний наклон</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>Точка калибр.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Значение калибр.</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Значение mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Темп. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Наклон участка</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>Имя электрода: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>Тип ИСЭ: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.0001 до 100.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.1 до 100000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Версия неизвестна</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% средний наклон</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Формат даты</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Янв</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Фев</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Июн</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Июл</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Сен</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Ноя</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Дек</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Сохранить дату</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Подтвердите удаление</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>Не удалось удалить журнал. Ничего не удалено.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>Удалить весь журнал? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Метод удалён</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-накопитель</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>Сброс к заводским настройкам
 сотрёт все настройки, сохранённые
 методы и все данные журналов.
 Это действие нельзя отменить.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>Не удалять методы</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>Не удалось сохранить методы. Ничего не стёрто.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>Не удалось перезапустить приложение. Выключите и снова включите прибор.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Выполняется сброс...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>Сброс завершён!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Все настройки и данные стёрты.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Сигнал о калибровке</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Введите интервал калибровки от 1 до 9999 ч</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>Калибр. pH через</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Калибр. Redox через</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>Калибр. ИСЭ через</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Срок обслуживания</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 месяцев</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Самотест</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>Самотест проверяет датчики и привод бюретки прибора: что проверяется и зачем его выполнять.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Нажмите «Старт», чтобы начать самотест</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>Самотест</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>Выполняется самотест...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Датчики – OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>Самотест</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>Самотест завершён!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>Ошибок не обнаружено.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Список найденных ошибок и исправных узлов. Датчики, мешалка и бюретка ответили как ожидалось.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Повторить тест</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Журнал прямых измерений</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>Значение pH</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Значение Redox</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Концентрация</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Значение mV</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Время калибровки</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Яркость дисплея</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>Дисплей сохраняет прежнюю яркость: контроллер бюретки и датчиков не принял эту.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Пункт подменю</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Группа буферов</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Значащие цифры</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Ед. прямого измерения</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Имя титранта</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Ввод конц.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Номинальная конц.</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Режим стандартиз.</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Число КТ</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ед. результата</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Стех. коэф. стандартиз.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Кол-во стандарта</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Конц. стандарта</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Макс. объём титранта</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Упр. процессом стандартиз.</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Время предв. перемеш.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Скорость перемешивания</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Значения КТ</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>М. м. стандарта</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Чистота стандарта</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Молярная масса титранта</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Знач. конц.</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Режим титрования</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Ед. отображения</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Тип титрования</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Нужна холостая проба</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Стех. коэффициент</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Кол-во пробы</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Упр. процессом титрования</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Время предв. перемеш.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Стех. коэф. реагента</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Стех. коэф. титранта</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Кол-во реагента</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>М. м. пробы</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Конц. реагента</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Объём реагента</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>М. м. реагента</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Чистота реагента</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Масса реагента</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Плотность пробы</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Общий объём раствора</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Упр. процессом MKA</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Префикс автонумерации</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Фикс. холостое знач.</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Холостое знач. вручную</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Нужна конц. холостой</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Пользоват. упр. процессом MKA</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Пост. приращение</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Стабильность измер.</translation>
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
        <translation>Уровень точности</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Режим измерения</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Ручной ввод</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Точка экв.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Заданная КТ</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Фикс. масса</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Перем. масса</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Фикс. объём</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Перем. объём</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Точный</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользоват.</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Без перемешивания</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Аскорбиновая кислота</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Прямое титрование</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Обратное титрование</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Перем.</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Расчёт вручную</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Объём вручную</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Масса вручную</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Обр. холостое титрование</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Автонумерация</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm по массе</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Расход, mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Расход, mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Аммиак (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Аммоний (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Бромид (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Кадмий (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Кальций (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Диоксид углерода (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Хлорид (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Хлор (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Медь (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Цианид (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Фторид (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Фторборат (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Иодид (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Свинец (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Нитрат (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Калий (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Серебро (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Натрий (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Сульфид (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>ПАВ</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Тиоцианат (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Однозарядный анион (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Однозарядный катион (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Двухзарядный анион (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Двухзарядный катион (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Кальций (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Хлорид натрия (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Ед. температуры</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Яркость дисплея</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Ввод температуры</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Молярная</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Имя и концентрация титранта</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Размер порции</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-DD-YYYY</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>DD-MMM-YYYY</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 мин</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Чувствит. экрана</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Измерение сохранено</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Цикл остановлен</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Дата установки сохранена</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Объём бюретки изменён</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Метод сохранён</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Метод удалён</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Калибровка остановлена</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>Ничего из этой калибровки не сохранено. Начните её заново.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>Калибровка остановлена: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Настройка электрода | 1 из 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> – сохранён с новыми настройками.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Далее: титрант</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Калибр. электрода</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Можно извлечь USB-накопитель.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Дата «с»</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Дата «по»</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Период экспорта</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Журнал титрований</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Журнал титрантов</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Журнал прямых измерений</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Все журналы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Период</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>Нет методов для экспорта</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>На USB нет файла для импорта</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>Нет методов для импорта</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Импорт завершён</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>USB-устройство не подключено</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Отчёт о титровании создан</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Наклон вне диапазона</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Печать отчёта о калибровке завершена</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Отчёт о стандартизации создан</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Печать отчёта об измерении завершена</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Принтер не подключён</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Печать отчёта о титровании завершена</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Печать отчёта о стандартизации завершена</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Печать отчёта завершена</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Отчёт о калибровке создан</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Отчёт об измерении создан</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>Методы экспортированы на USB</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Печать отчёта о методе завершена</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Снимок экрана сохранён на USB</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>Не удалось сохранить снимок на USB</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>Не удалось установить методы</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>Нет методов для экспорта</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Краткий</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Журнал титрований</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Журнал стандартизации</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Журнал прямых измерений</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>Экспорт не может начаться: не показана ни одна запись журнала.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Идёт экспорт</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>Не извлекайте USB-накопитель до завершения передачи. Это займёт около 2 минут.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> осталось</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>Не выключайте титратор во время обновления ПО.</translation>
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
        <translation>Метод не выбран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Установить</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Выберите до %n метода для установки</numerusform>
            <numerusform>Выберите до %n методов для установки</numerusform>
            <numerusform>Выберите до %n методов для установки</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>Библиотека методов заполнена: удалите метод, чтобы освободить место для метода с USB-накопителя.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>Библиотека методов заполнена</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>Установлен %n метод</numerusform>
            <numerusform>Установлено %n метода</numerusform>
            <numerusform>Установлено %n методов</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Методы не установлены</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 сохранён как %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>ещё %n под новым именем</numerusform>
            <numerusform>ещё %n под новыми именами</numerusform>
            <numerusform>ещё %n под новыми именами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Идёт установка</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Не извлекайте USB-накопитель до завершения передачи. Это займёт около 2 минут.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Можно извлечь USB-накопитель.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>К методам</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Установка не завершена</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Не установлено, библиотека методов заполнена:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Не установлено, не удалось сохранить:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Не установлено, больше не читается с USB-накопителя</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Стойка держателя</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Гнездо</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Винт</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Рычаг держателя</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Электроды</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Бюретка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Привод</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Крышка</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Держатель бутыли</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Бутыль</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Дозатор</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Блок клапанов</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Задняя панель</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Имя прибора обязательно</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Кнопка-изображение</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Пункт подменю</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Польз.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>Нет ответа от контроллера бюретки и датчиков. Показанное значение не актуально.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Нет ответа от контроллера бюретки и датчиков.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Журналы данных</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Журнал титрований</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Журнал титрантов</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Журнал измерений</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Имя титранта</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Конц.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Сред.</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>Печать журнала</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Экспорт по</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Печать по</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 дней</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 дней</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>по №</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Краткий</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Полный</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Пост. приращение</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Недопустимое значение. Введите значение от 0.1 до 999.9, не более 1 знака после запятой.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Стабильность измер.</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/мин</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Недопустимое значение. Введите значение от 0.1 до 99.9, не более 1 знака после запятой.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Недопустимое значение. Введите целое значение от 1 до 150.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Недопустимое значение. Введите целое значение от 1 до 15000.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.001 до 10.000, не более 3 знаков после запятой.</translation>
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
        <translation>Не удалось сохранить результаты. Показанные значения сохраняются.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Учёт в ср.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Результат конц.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Уровень точности</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>ОСО (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Сред. конц.</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Пользоват. упр. процессом MKA</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Пост. приращение</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Стабильность измер.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Мин. время отклика tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Макс. время отклика tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Мин. доза</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Макс. доза</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>ID пробы не может быть пустым</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>ID пробы вручную</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Журнал прямых измерений</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Измерение </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>Превышение mV</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Последняя калибровка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>Измерение продолжается: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Мешалка работает не так, как показано: контроллер бюретки и датчиков не принял её скорость.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Пункт меню</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Выполните калибровку </translation>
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
        <translation>больше %1 КБ</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>не файл метода</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>нет метода</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>больше %n метода на один носитель</numerusform>
            <numerusform>больше %n методов на один носитель</numerusform>
            <numerusform>больше %n методов на один носитель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>ещё %n файл отклонён</numerusform>
            <numerusform>ещё %n файла отклонено</numerusform>
            <numerusform>ещё %n файлов отклонено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n файл не прочитан (не более %1)</numerusform>
            <numerusform>%n файла не прочитано (не более %1)</numerusform>
            <numerusform>%n файлов не прочитано (не более %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n запись не прочитана: ссылки или нечитаемые имена</numerusform>
            <numerusform>%n записи не прочитаны: ссылки или нечитаемые имена</numerusform>
            <numerusform>%n записей не прочитано: ссылки или нечитаемые имена</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Новый метод</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: управляющий символ направления текста</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: дайджест, который этот прибор не записывает</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: пароль, который страница пароля не принимает</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: не текст</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>строка метода: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>метод %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>больше %n метода в одном файле</numerusform>
            <numerusform>больше %n методов в одном файле</numerusform>
            <numerusform>больше %n методов в одном файле</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Проверка</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Настройка титранта | 2 из 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ед. результата</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Скорость перемешивания</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Имя титранта</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Ед. прямого измерения</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Без перемешивания</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Аммиак (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Аммоний (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Бромид (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Кадмий (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Кальций (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Диоксид углерода (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Хлорид (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Хлор (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Медь (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Цианид (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Фторид (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Фторборат (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Иодид (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Свинец (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Нитрат (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Калий (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Серебро (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Натрий (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Сульфид (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>ПАВ</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Тиоцианат (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Однозарядный анион (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Однозарядный катион (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Двухзарядный анион (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Двухзарядный катион (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Молярная</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Кальций (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Хлорид натрия (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользоват.</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Аскорбиновая кислота</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm по массе</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Расход, mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Расход, mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>Журналы данных</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>Нет данных для отображения</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Рекомендуется стандартизовать титрант для точности.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Нет конечной точки</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Метод защищён паролем. Введите пароль для внесения изменений.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Польз.</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Неверное имя польз.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Да, выйти</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Перезапуск приложения...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Идёт импорт</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Журнал методов заполнен, новый метод нельзя сохранить.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>Записи не найдены</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Создание отчёта</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Отчёт перемещён</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USB не готов</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Идёт экспорт</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Экспорт отчёта завершён</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Печать отчёта завершена</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Ошибка печати отчёта</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>Выключение отключит дисплей, компрессор и др. Выключить прибор? Введите yes ниже</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Титрование pH | Проверка</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Старт титрования</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Титрование Redox | Проверка</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>Титрование MKA | Проверка</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>Старт MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>Титрование ИСЭ | Проверка</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Перед стартом титрования
 убедитесь, что электрод
 в растворе пробы.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Убедитесь, что электрод находится в растворе пробы, прежде чем нажать кнопку старта титрования.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Убедитесь, что электрод находится в растворе пробы, прежде чем нажать кнопку старта титрования.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Холостой опыт</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Стандартизовать</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Уровень точности</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Недопустимое значение.  Введите значение от 0.1 до 20, не более 1 знака после запятой.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Вернуться</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Цикл № </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Холостой</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Конц. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Наклон 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>Объём 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>Конц. 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>Объём 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>Конц. 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>Объём 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>не одно значение</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>одиночный суррогат UTF-16</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>не дата и время</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>не текст</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>вне диапазона</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>длиннее %n символа</numerusform>
            <numerusform>длиннее %n символов</numerusform>
            <numerusform>длиннее %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Значение калибр.</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Значение mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Темп. °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Отчёт: результаты метода</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Отчёт: результаты титрования</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Отчёт: результаты стандартизации</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Результаты анализа:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Сводка результатов</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Титраторы Pyxen Line Q5</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>Нового ПО нет.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>Обновить систему</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>Проверка USB...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Перезагрузить и обновить</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Запуск экспорта отчётов</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Процесс завершён</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Сбой процесса</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>Для обновления требуется перезагрузка.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Обновление отклонено: подпись недействительна.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>Доступна новая прошивка!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>Доступно новое приложение!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>Обновление системы</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Обновление приложения: копирование...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Обновление приложения: перезапуск...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Обновление прошивки: запуск...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Обновление прошивки: стирание...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Обновление прошивки: программирование...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>Прошивка успешно обновлена!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Обновление прошивки: перезагрузка</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Обновление системы завершено</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>Сбой обновления системы!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Доступно обновление системы</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>Перезагрузка системы</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Сбой обновления системы</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Обновление отклонено: файл больше 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Обновление отклонено: недостаточно свободного места для обновления.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Установка не удалась: текущая версия сохранена.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Обновление прошивки не удалось.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Не удалось экспортировать отчёт: USB-накопитель заполнен.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Экспорт отчёта отклонён: ссылка на USB-накопителе ведёт за его пределы.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Не удалось экспортировать отчёт: не удалось записать на USB-накопитель.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Не удалось экспортировать методы: USB-накопитель заполнен.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Экспорт методов отклонён: ссылка на USB-накопителе ведёт за его пределы.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Не удалось экспортировать методы: не удалось записать на USB-накопитель.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Не удалось скопировать базу данных: USB-накопитель заполнен.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Копирование базы данных отклонено: ссылка на USB-накопителе ведёт за его пределы.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Не удалось скопировать базу данных: не удалось записать на USB-накопитель.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Методы не прочитаны: ссылка на USB-накопителе ведёт за его пределы.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Методы не прочитаны: не удалось подключить USB-накопитель.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Методы не прочитаны: ссылка на USB-накопителе ведёт по кругу.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Экспорт отчёта отклонён: ссылка на USB-накопителе ведёт по кругу.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Экспорт методов отклонён: ссылка на USB-накопителе ведёт по кругу.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Копирование базы данных отклонено: ссылка на USB-накопителе ведёт по кругу.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Не удалось создать отчёт о методе: USB-накопитель заполнен.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Отчёт о методе отклонён: ссылка на USB-накопителе ведёт за его пределы.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Не удалось создать отчёт о методе: не удалось записать на USB-накопитель.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Отчёт о методе отклонён: ссылка на USB-накопителе ведёт по кругу.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Обновление не выполнено: не удалось скопировать файлы с USB-накопителя.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Обновление отклонено: USB-накопитель всё ещё занят.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Обновить ПО</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Посетите</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>для загрузки обновлений ПО и новых функций.</translation>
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
        <translation>Заставка</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Чувствит. экрана</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Экспорт выбранных</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Печать выбранных</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Выберите хотя бы один метод для печати</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Выберите хотя бы один метод для экспорта</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>Метод не выбран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Экспорт методов</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Печать методов</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12 ч</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24 ч</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>Размер порции</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.0001 до 100.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.1 до 100000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Файлы и инфо</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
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
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Импорт файлов конфигурации</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Экспорт файлов конфигурации</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Вставьте USB-накопитель с файлом конфигурации для загрузки.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Вставьте USB-накопитель для экспорта файла.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Версии ПО</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>Файлы и инфо</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>Модель №</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Дата установки бюретки</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Версии ПО</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Цикл титрования завершён</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Макс. объём титранта</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Журнал заполнен</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Срок калибровки</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Срок обслуживания</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Настройка | Шаг 1 из 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Настройка | Шаг 2 из 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Установка даты</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Настройка | Шаг 3 из 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Настройка | Шаг 4 из 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Установка времени</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Настройка | Шаг 5 из 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Ед. температуры</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Настройка | Шаг 6 из 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв 
и цифр.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Имя прибора обязательно</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Настройка | Шаг 7 из 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Установите штатив держателя электродов</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Настройка | Шаг 13 из 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>Настройка завершена! Нажмите «Готово» для начала работы.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>Настройка завершена!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Теперь можно начать первое титрование.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Номер шага</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Настройка | Шаг 13 из 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Выбор объёма бюретки</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Объём бюретки</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Настройка | Шаг 12 из 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Дата установки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Сохранить дату</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Настройка | Шаг 8 из 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Отрегулируйте головку и вставьте электроды</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Настройка | Шаг 9 из 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Установите бюретку и крышку</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Настройка | Шаг 10 из 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Подключите держатель бутыли с реагентом</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Настройка | Шаг 11 из 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Подсоедините цветные трубки к портам 
 клапана и узлам.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Настройка | Шаг 12 из 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Подключите электроды и блок питания 
 к обозначенным входам</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Сводка стандартизации</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Не удалось сохранить результаты. Показанные значения сохраняются.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Ни один цикл не включён в среднее. Концентрация титранта не изменена.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>Не удалось сохранить концентрацию титранта.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Прямое титрование</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Учёт в ср.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Рез. конц. (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Объём КТ (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>ОСО (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Сред. конц.</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>Начать настройку</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Цикл № 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> ВЫПОЛНЯЕТСЯ</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Стоп цикла</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Цикл № </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | ВЫПОЛНЯЕТСЯ</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | ОСТАНОВЛЕН</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Стандартиз. титранта</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>ВЫПОЛНЯЕТСЯ</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Стандартизация титранта | ОСТАНОВЛЕНА</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1-й цикл</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2-й цикл</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3-й цикл</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>-й цикл</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Старт: </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Титрование</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Отмена титрования</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>Отменить титрование? Текущие циклы не будут сохранены</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Отмена стандартизации</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>Отменить стандартизацию? Текущие циклы не будут сохранены</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Цикл остановлен</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>Цикл остановлен, данные не сохранены.</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>Объём (mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>Оцен. конц.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Старт: 1-й цикл</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>Стандартизация остановлена: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>Титрование остановлено: контроллер бюретки и датчиков перезапустился.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Бюретка не в положении загрузки</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Мешалка работает не так, как показано: контроллер бюретки и датчиков не принял её скорость.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Холостой</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Сред. холост. (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Холостое знач. (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Результат конц.</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Не удалось сохранить результаты. Показанные значения сохраняются.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>Не удалось сохранить холостое значение.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Реагент</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Учёт в ср.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>Нач. pH</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>Нач. mV</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>№ рез.</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Объём КТ (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>ОСО (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Сред. конц.</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>Холостой опыт</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Прямое титрование</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Обратное титрование</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>Уставка температуры</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Уставка</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Значение калибр.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>Изменить имя | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Завершить правку</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Изменить имя и пароль</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Изменить электрод</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Изменить титрант</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Изменить титрование</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Копировать метод</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Удалить метод</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Изменить метод | Метод 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Изменить имя и пароль</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Изменить датчик</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Изменить титрант</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Изменить титрование</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Удалить метод</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Завершить правку</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Ввод температуры</translation>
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
        <translation>Текущая температура</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>Калибровка датчика ATC</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Недопустимое значение. Введите значение от</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Недопустимое значение. Введите значение от 32.0 до 192.0 °F.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Ввод температуры</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Ручной ввод температуры (MAN)</translation>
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
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Ед. температуры</translation>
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
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Сохранить время</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>Об этом экране</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>Нажмите «Принять», чтобы принять показанное значение pH буфера, или «Изменить», чтобы ввести правильное значение pH стандарта.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>В заголовке сводки указаны имя метода, титрант, дата и время выполнения и использованные ID проб.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>У каждого цикла есть отметка включения. Только отмеченные циклы используются для расчёта среднего и относительного стандартного отклонения (ОСО). Нажмите отметку, чтобы включить или исключить цикл.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>Кнопка «Экспорт» сохраняет сводку на USB-накопитель, вставленный в титратор.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>При прямом титровании стехиометрический коэффициент – это число молей определяемого вещества в пробе, реагирующих с одним молем титранта. Введите коэффициент в поле с помощью цифровой клавиатуры и нажмите «Сохранить», чтобы вернуться на предыдущий экран.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>При обратном титровании стехиометрический коэффициент – это число молей избытка реагента, реагирующих с одним молем титранта; коэффициент реагента – число молей определяемого вещества, реагирующих с одним молем реагента. Введите коэффициент с цифровой клавиатуры и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>Главный экран обеспечивает быстрый доступ к основным функциям титратора и показывает ключевую информацию.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>Главный экран показывает кнопки и сведения, соответствующие текущему состоянию и настройкам, поэтому видны не все кнопки. Например, при первой настройке титратора видна только кнопка «Новое титрование».</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>Кнопка «Новое титрование» открывает пошаговую настройку нового титрования, включая параметры электрода, титранта и титрования.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>Кнопка «Повторить последнее титрование» ведёт прямо на экран проверки перед титрованием. Для расчёта результатов титрования пробы используются последние параметры электрода, титранта и титрования, а также результаты калибровки электрода и стандартизации титранта (если применимо).</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>Кнопка «Сохранённый метод» ведёт в раздел «Методы», где методы создают, изменяют и запускают.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>Левая панель навигации содержит значки: Назад, Главная, Общие настройки, Журналы, Методы, Бюретка и Прямое измерение.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>Значок «Назад» возвращает на последний показанный экран, когда он активен. Активный значок «Назад» синий, неактивный – серый.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>Значок «Общие настройки» открывает раздел общих настроек.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>Значок «Журналы» открывает журналы: титрование, титрант, калибровка и прямое измерение.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>Значок «Методы» открывает раздел «Методы».</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>Значок «Бюретка» открывает раздел настройки и обслуживания бюретки.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>Значок «Прямое измерение» открывает раздел прямых измерений.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Если метод не активен, показывается кнопка «Электрод», открывающая настройку электрода для несохранённого метода.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Если метод не активен, кнопка «Титрант» открывает настройку титранта для несохранённого метода.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Если метод не активен, кнопка «Титрование» открывает настройку титрования для несохранённого метода.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Настройка нового титрования</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>Кнопка «Начать настройку» запускает пошаговую настройку нового титрования. Титратор последовательно проводит пользователя через настройку электрода, титранта и титрования; введённые параметры хранятся как текущий несохранённый метод и позже могут быть сохранены как метод.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Настройка электрода</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>Титратор поддерживает четыре типа электродов. pH-электрод – для кислотно-основного титрования по шкале pH, Redox-электрод – для окислительно-восстановительного титрования в mV, электрод ISE-Titration – для осадительного и комплексонометрического титрования в mV, электрод ISE-MKA – для определений методом многократных известных добавок (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Нажмите строку, чтобы изменить её параметр, например тип электрода, имя электрода или разрешение pH. Когда все параметры заданы, нажмите «Далее» для перехода к настройке титранта.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Введите имя электрода длиной до 14 букв и цифр с клавиатуры. Имя отображается в методе, журналах и отчётах. Нажмите «Сохранить», чтобы сохранить имя и вернуться к настройке электрода.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Настройка титранта</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>Настройка титранта содержит имя титранта, его ID, способ ввода концентрации и параметры стандартизации. Нажмите строку, чтобы изменить параметр, и «Далее» для перехода к настройке титрования.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Имя титранта пользователя</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Введите имя титранта, которого нет в списке предустановленных. Имя может содержать до 14 букв и цифр. Нажмите «Сохранить», чтобы сохранить имя и вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>ID титранта обозначает используемую бутыль или партию титранта, например номер партии. Введите до 14 букв и цифр с клавиатуры и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Ввод концентрации</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Выберите способ задания концентрации титранта. «Номинальная» – концентрация, указанная на бутыли титранта; «Стандартизовать» – концентрация определяется титрованием стандарта перед титрованием проб. Нажмите вариант, чтобы выбрать его и вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Номинальная конц.</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Введите номинальную концентрацию титранта в mol/L (M), указанную поставщиком, в поле с помощью цифровой клавиатуры. Допускается до 4 знаков после запятой. Нажмите «Сохранить», чтобы вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Стех. коэф. стандартизации</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Стехиометрический коэффициент стандартизации – число молей стандарта, реагирующих с одним молем титранта. Введите коэффициент в поле с помощью цифровой клавиатуры и нажмите «Сохранить», чтобы вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Имя стандарта пользователя</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Введите имя стандарта, которого нет в списке предустановленных. Имя может содержать до 14 букв и цифр. Нажмите «Сохранить», чтобы сохранить имя и вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Кол-во стандарта</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Выберите, как задаётся количество стандарта для каждого цикла стандартизации: фиксированная масса в g или фиксированный объём в mL, вводимые один раз, либо переменное количество, вводимое в начале каждого цикла.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Молярная масса стандарта</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Введите молярную массу стандарта в g/mol в поле с помощью цифровой клавиатуры. Она служит для пересчёта массы стандарта в моли. Нажмите «Сохранить», чтобы вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Чистота стандарта</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Введите чистоту стандарта в процентах, указанную в его сертификате, в поле с помощью цифровой клавиатуры. Нажмите «Сохранить», чтобы вернуться к настройке титранта.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>Предварительная доза титранта добавляется к пробе сразу перед началом титрования, чтобы сократить титрование, если известно, что конечная точка лежит дальше. Введите объём в mL с цифровой клавиатуры; 0 – без предварительной дозы. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Макс. общий объём титранта – наибольший объём титранта в mL, который титратор дозирует за один цикл. Если он достигнут без конечной точки, цикл завершается. Введите объём с цифровой клавиатуры и нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Время предв. перемеш.</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Время предварительного перемешивания – время в целых секундах, в течение которого проба перемешивается до добавления первой дозы титранта. Введите значение от 0 до 10000 с цифровой клавиатуры и нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Настройка титрования</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Нажмите строку, чтобы изменить параметр титрования. В первой строке показан титрант, выбранный при настройке титранта. Когда все параметры заданы, нажмите «Далее».</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Режим титрования:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Точка эквивалентности: титратор находит конечную точку по форме кривой титрования – в точке, где отклик электрода меняется быстрее всего на единицу объёма добавленного титранта.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Заданная конечная точка: титрование останавливается, когда показание достигает заданного пользователем значения pH или mV.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Число конечных точек:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>Можно выбрать до 2 точек эквивалентности и до 3 заданных конечных точек.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Тип титрования:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Прямое титрование: титрант добавляется к пробе, пока определяемое вещество не прореагирует полностью.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Обратное титрование: к пробе добавляется известный избыток реагента, а реагент, оставшийся после реакции с определяемым веществом, титруется титрантом.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Значения КТ</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите с цифровой клавиатуры значение pH или mV, при котором достигается каждая заданная конечная точка, по одному значению на точку. pH – от 0.00 до 14.00, mV – от -2000.0 до +2000.0 mV. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Конц. стандарта</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите концентрацию стандартного раствора в mol/L (M) в поле с помощью цифровой клавиатуры. Допускается до 5 знаков после запятой. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Нужна холостая проба</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Выберите, нужно ли холостое титрование. «Нет» – без холостой пробы, «Фикс.» – вычитается холостой объём, введённый один раз, «Перем.» – на экране проверки перед титрованием появляется кнопка «Холостой опыт», чтобы холостая проба титровалась перед пробами.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ед. результата</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Выберите единицу, в которой рассчитывается и показывается результат каждого цикла, например концентрация, процент или масса на объём. Следующие строки, например количество пробы, зависят от выбранной единицы.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Ед. результата (F*Расход, mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>В этой единице результат – расход титранта в mmol, умноженный на коэффициент F. F – безразмерное число; введите его с цифровой клавиатуры и нажмите «Сохранить». При F = 1 результат равен расходу в mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Кол-во пробы</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Выберите, как задаётся количество пробы для каждого цикла: фиксированная масса или фиксированный объём, вводимые один раз, либо переменное количество, вводимое в начале каждого цикла.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Кол-во реагента</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Выберите, как задаётся количество реагента при обратном титровании: по концентрации и объёму, по массе или ручным расчётом в mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Конц. реагента</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите концентрацию реагента в mol/L (M) в поле с помощью цифровой клавиатуры. Допускается до 4 знаков после запятой. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Объём реагента</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите объём реагента в mL, добавляемый к каждой пробе, в поле с помощью цифровой клавиатуры. Допускается до 5 знаков после запятой. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Молярная масса реагента</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите молярную массу реагента в g/mol в поле с помощью цифровой клавиатуры. Допускается до 2 знаков после запятой. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Чистота реагента</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите чистоту реагента в процентах в поле с помощью цифровой клавиатуры. Допускается до 2 знаков после запятой. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Фикс. масса реагента</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Введите массу реагента в g, добавляемую к каждой пробе, в поле с помощью цифровой клавиатуры. Нажмите «Сохранить» для возврата.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Калибр. электрода</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>pH-электрод или ионоселективный электрод калибруется по одному–пяти стандартам. Поочерёдно помещайте электрод в каждый стандарт и следуйте указаниям на экране.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Redox-электрод калибруется по одной точке: титратор записывает относительное смещение mV относительно стандарта с известным потенциалом.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>Последняя калибровка электрода автоматически используется для измерений и титрований с этим электродом, и каждая калибровка сохраняется в журнале калибровок.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Проверка перед титрованием</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Если холостая проба метода переменная, показывается кнопка «Холостой опыт». Нажмите её, чтобы оттитровать холостую пробу перед пробами; её результат вычитается из результатов проб.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Проверьте, что электрод, титрант и проба на месте, затем нажмите «Старт титрования», чтобы начать первый цикл.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>Кнопка «Диагностика» ведёт к диагностическим функциям титратора и к заводскому сбросу.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>Кнопка «Дисплей» ведёт к настройкам дисплея: яркость, имя прибора, дата, время, язык и калибровка экрана.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>Кнопка «Файлы и инфо» ведёт к версии прошивки и обновлению титратора с USB-накопителя.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>Кнопка «Уведомления» ведёт к настройкам напоминаний об обслуживании и калибровке.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>Диагностические функции проверяют узлы титратора. Отсюда же доступен заводской сброс: нажмите «Диагностика» в главном меню настроек, затем «Заводской сброс».</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Заводской сброс возвращает титратор в состояние поставки: все настройки, журналы и данные удаляются. Перед началом титратор запрашивает подтверждение.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>Параметр сохранения методов по умолчанию включён. Оставьте его включённым, чтобы сохранить методы при сбросе, или выключите, чтобы удалить и их.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>Настройки дисплея включают яркость экрана, имя прибора, дату, время, язык интерфейса и калибровку экрана. Нажмите строку, чтобы изменить настройку.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Яркость дисплея</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Установите яркость экрана ползунком или стрелками. Изменение применяется сразу и сохраняется после выключения титратора.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Введите имя титратора длиной до 14 букв и цифр с клавиатуры. Имя отображается вверху каждого экрана и в отчётах. Нажмите «Сохранить», чтобы сохранить его.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Установите текущую дату, вращая колёса месяца, дня и года, затем нажмите «Сохранить». Дата отображается вверху каждого экрана и сохраняется с каждой записью журнала.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Установите текущее время, вращая колёса часов и минут, выберите 12- или 24-часовой формат и нажмите «Сохранить». Время отображается вверху каждого экрана и сохраняется с каждой записью журнала.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Выберите язык интерфейса из списка. Все экраны сразу переключаются на выбранный язык.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Ввод температуры</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Выберите способ получения температуры пробы: измерение датчиком температуры (ATC) или ручной ввод (MAN). Ручная температура вводится в градусах Цельсия с цифровой клавиатуры.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Калибровка экрана</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>Калибровка экрана совмещает точки касания с изображением. Нажмите «Калибровать» и касайтесь центра каждого появляющегося крестика, пока калибровка не завершится.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Файлы и инфо</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>На этом экране показана версия прошивки титратора и выполняется переход к обновлению прошивки с USB-накопителя.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Вставьте USB-накопитель с обновлением прошивки и нажмите «Обновить». Не выключайте титратор и не извлекайте накопитель во время обновления.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>Уведомления напоминают о регулярных задачах. Нажмите «Срок обслуживания», чтобы задать напоминание об обслуживании, или «Срок калибровки», чтобы задать напоминание о калибровке для каждого типа электрода.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Срок обслуживания</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Выберите, как часто титратор напоминает об обслуживании: каждые 1, 3, 6 или 12 месяцев, либо без напоминания.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Журналы данных</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>Титратор ведёт четыре журнала: журнал титрований, журнал титрантов, журнал калибровок и журнал прямых измерений. Нажмите журнал, чтобы просмотреть его записи.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Когда журнал заполнен на 95%, появляется предупреждение. Экспортируйте или удалите старые записи; в заполненном журнале самая старая запись заменяется новой.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибровок</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>Журнал калибровок хранит до 50 калибровок по пяти стандартам каждая. Для каждой калибровки сохраняются электрод, стандарты, показания, наклон и смещение, температура, дата и время.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>Последняя калибровка показана вверху списка.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Каждая строка списка показывает номер калибровки (от 1 до 50), тип электрода, дату и время калибровки.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Нажмите строку, чтобы просмотреть данные этой калибровки.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>Кнопка «Экспорт» сохраняет выбранные калибровки на USB-накопитель.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>Кнопка «Печать» печатает выбранные калибровки.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>Кнопка «Корзина» удаляет выбранные калибровки после подтверждения пользователем.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Журнал прямых измерений</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>Журнал прямых измерений хранит до 100 точек измерения. Для каждой точки сохраняются режим измерения, показание с единицей, температура, электрод, ID пробы, дата и время.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>В списке показаны сохранённые измерения, новые вверху.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Нажмите строку, чтобы просмотреть данные измерения в виде отчёта.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>Кнопка «Экспорт» сохраняет выбранные измерения на USB-накопитель.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>Кнопка «Печать» печатает выбранные измерения.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>Кнопка «Корзина» удаляет выбранные измерения после подтверждения пользователем.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Сводка журнала прямых измерений</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>На этом экране сохранённое измерение показано в виде отчёта: показание, температура, электрод, ID пробы, дата и время.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>Кнопка «Экспорт» сохраняет сводку на USB-накопитель, «Печать» печатает её, а «Назад» возвращает к списку.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Методы</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>На этом экране перечислены сохранённые методы; титратор хранит не более десяти методов. Кнопка «Создать метод» запускает настройку нового метода.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>Значок замка отмечает метод, защищённый паролем. Пароль запрашивается перед изменением метода.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Нажмите метод, чтобы перейти к экрану проверки перед титрованием и запустить его.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Нажмите и удерживайте метод, чтобы увидеть обзор его основных параметров.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>Значок «Изменить» открывает меню изменения этого метода.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Чтобы создать метод, нажмите «Создать метод», введите имя и при желании пароль, затем настройте электрод, титрант и титрование.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>Кнопка «Печать» печатает все сохранённые методы.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Если вставлен USB-накопитель с методами, титратор предлагает импортировать их на главном экране.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>Кнопка «Импорт» копирует методы с USB-накопителя в титратор.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>Кнопка «Экспорт» копирует сохранённые методы на USB-накопитель.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Изменить метод</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>В меню изменения перечислены части метода, которые можно изменить. Нажмите кнопку, чтобы изменить эту часть.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>Кнопка «Изменить электрод» открывает настройку электрода метода.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>Кнопка «Изменить титрант» открывает настройку титранта метода.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>Кнопка «Изменить титрование» открывает настройку титрования метода.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>После нажатия «Сохранить» титратор подтверждает, что изменения сохранены в методе.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>Кнопка «Завершить правку» закрывает меню изменения и возвращает к списку методов.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>Кнопка «Копировать метод» сохраняет копию метода под новым именем.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>Кнопка «Удалить метод» удаляет метод после подтверждения пользователем.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Бюретка</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>Экран бюретки содержит настройку и обслуживание бюретки.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Выберите объём установленной бюретки: 10, 20 или 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Введите дату установки бюретки, чтобы титратор напоминал об её обслуживании.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Цикл промывки заполняет и опорожняет бюретку. Выберите число циклов промывки от 1 до 10 и нажмите «Промыть»; кнопка «Стоп» прекращает промывку.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>Объём дозирования определяет, дозирует ли кнопка «Дозировать» непрерывно или заданный объём.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>При непрерывном дозировании титрант подаётся, пока удерживается кнопка «Дозировать».</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>При заданном объёме каждое нажатие кнопки «Дозировать» подаёт этот фиксированный объём.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Дата установки бюретки</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Установите дату установки бюретки, вращая колёса месяца, дня и года, затем нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Объём дозирования</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Выберите, как кнопка «Дозировать» подаёт титрант: непрерывно или по уставке.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Непрерывно: титрант подаётся, пока удерживается кнопка «Дозировать».</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Уставка: введите объём в mL с цифровой клавиатуры; каждое нажатие кнопки «Дозировать» подаёт этот объём.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Режим измерения</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>На этом экране показано текущее измерение электрода с единицей и температурой.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>Кнопка «Электрод» открывает настройку электрода для прямого измерения.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>Кнопка «Калибр.» запускает калибровку электрода.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>Кнопка «Сохранить» сохраняет текущее показание в журнале прямых измерений.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Нажмите кнопку «Перемеш.», чтобы включить или выключить мешалку; нажмите и удерживайте, чтобы задать скорость перемешивания.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Выберите режим прямого измерения: pH, Redox или ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Введите имя электрода длиной до 14 символов.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Для pH выберите разрешение 0.1, 0.01 или 0.001 и группу буферов для калибровки: USA (1.68, 4.01, 7.00, 10.01, 12.46) или DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Для ISE выберите тип ионоселективного электрода: один из электродов Pyxen Scientific или один из общих типов X-, X+, X-2 и X+2; затем выберите значащие цифры и единицу результата.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Выберите скорость перемешивания: Оч. медленно, Медленно, Средне (по умолчанию), Быстро, Оч. быстро или Без перемешивания.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Выберите, получает ли каждое сохранённое измерение ID пробы, вводимый вручную или с автонумерацией.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>ID пробы – автонумерация</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Введите префикс длиной до 10 букв и цифр с клавиатуры. Титратор добавляет к нему порядковый номер, начиная с «_001», поэтому пробы получают имена, например, «Sample_001», «Sample_002» и т. д. Нажмите «Сохранить», чтобы сохранить префикс.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>ID пробы – вручную</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Введите идентификатор пробы с клавиатуры. Идентификатор сохраняется вместе с результатом. Нажмите «Сохранить», чтобы сохранить его.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Создать метод</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Введите имя метода длиной от 1 до 14 символов.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>При желании введите пароль длиной от 1 до 14 символов. Метод с паролем можно изменить только после ввода пароля.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>Кнопка «Отмена» закрывает экран без создания метода.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>Кнопка «Сохранить» сохраняет имя и пароль.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>Далее следует настройка электрода, титранта и титрования метода.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Нажмите «Далее», чтобы перейти к следующей части настройки.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>В конце настройки нажмите «Сохранить метод».</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>Титратор подтверждает сохранение метода; после этого метод появляется в разделе «Методы».</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Выберите используемый ионоселективный электрод из электродов Pyxen Scientific; тогда титратор знает измеряемый ион и его заряд.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Для другого электрода выберите общий тип: X- для иона с зарядом -1 или X+ для иона с зарядом +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Ед. прямого измерения</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Выберите единицу, в которой показывается концентрация при ионоселективном измерении, например M, mM, mg/L или ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Имя титранта</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Выберите титрант из списка предустановленных или выберите «Пользоват.», чтобы ввести имя длиной до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Выберите стандарт для стандартизации титранта из списка предустановленных или выберите «Пользоват.», чтобы ввести имя длиной до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Скорость перемешивания</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>Скорость перемешивания подбирается для оптимального титрования с учётом пробы и электрода. Идеальная скорость обеспечивает наиболее эффективное перемешивание раствора пробы, не создавая большой воронки, множества пузырьков или брызг, которые могут нарушить работу электрода и целостность пробы. Для большинства проб подходит средняя скорость.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>Калибровка pH (экран ввода значения калибровочного раствора)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Введите с цифровой клавиатуры значение pH калибровочного стандарта при его температуре, от 0.00 до 14.00, и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>Калибровка pH (экран «Точка калибровки принята»)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>Точка калибровки записана. Нажмите «Далее» для калибровки по следующему буферу или «Готово» для завершения калибровки.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>Калибровка pH (экран результата калибровки)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>На этом экране показан результат калибровки: наклон и смещение электрода. Нажмите «Принять», чтобы использовать калибровку; она сохраняется в журнале калибровок.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Сводка калибровки</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>Сводка калибровки показывает электрод, использованные стандарты с показаниями, а также наклон и смещение калибровки. Нажмите «Печать», чтобы напечатать её, или «Назад» для возврата.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>Калибровка pH (экран «Обход»)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Во время калибровки pH титратор показывает, когда pH-электрод стабилизировался. Можно обойти заданные в титраторе критерии стабильности: нажав «Обход», пользователь принимает текущее состояние электрода до достижения критериев стабильности и переходит к изменению или принятию значения pH буфера.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>Калибровка pH (изменить и принять)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Проверка перед стандартизацией титранта</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Проверьте, что электрод, титрант и стандарт на месте, затем нажмите «Старт», чтобы начать первый цикл стандартизации.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Экран цикла</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>Вверху экрана показаны имя метода и состояние цикла.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>На графике показана кривая титрования по мере записи, с текущим pH или mV и объёмом поданного титранта.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>Результаты завершённых циклов перечислены справа.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>Кнопка «Стоп цикла» останавливает текущий цикл.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Нажмите кнопку «Мешалка», чтобы включить или выключить мешалку; нажмите и удерживайте, чтобы задать скорость перемешивания.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Когда цикл завершён, нажмите «Старт цикла» или «Старт след. цикла», чтобы начать следующий цикл, или «Завершить», чтобы перейти к сводке.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Сводка стандартизации</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>Таблица результатов показывает для каждого цикла номер цикла, ID пробы, результат, объёмы в конечных точках и начальный pH.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>Среднее и ОСО включённых циклов показаны в конце таблицы.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>Кнопка «Печать» печатает сводку.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>Кнопка «Далее» принимает стандартизацию и использует её результат как концентрацию титранта.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>Кнопка «Назад» возвращает для повтора стандартизации.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Сводка титрования</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>Результаты титрования автоматически сохраняются в журнале титрований.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>Таблица результатов показывает для каждого цикла номер цикла, ID пробы, результат и объёмы в конечных точках.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>Среднее и ОСО включённых циклов показаны под таблицей.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Прокрутите таблицу или используйте полосу прокрутки, чтобы увидеть все циклы.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>Кнопка «Печать» печатает сводку титрования с результатами.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>Кнопка «Повтор титрования» повторяет титрование по тому же методу.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Журнал титрований</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>Журнал титрований хранит до 100 титрований по пять циклов каждое, с исходными данными каждого цикла.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>В списке показаны сохранённые титрования, новые вверху.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Каждая строка списка показывает номер титрования, имя метода, дату и время.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Нажмите строку, чтобы просмотреть данные этого титрования.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>Кнопка «Экспорт» сохраняет выбранные титрования на USB-накопитель, а «Печать» печатает их.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>Кнопка «Корзина» удаляет выбранные титрования после подтверждения пользователем.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Журнал титрантов</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>Журнал титрантов хранит до 100 стандартизаций по пять циклов каждая.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>Исходные данные каждого цикла сохраняются вместе со стандартизацией.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>В списке показаны сохранённые стандартизации, новые вверху.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Каждая строка списка показывает номер стандартизации, имя титранта, дату и время.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Нажмите строку, чтобы просмотреть данные этой стандартизации.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>Кнопка «Экспорт» сохраняет выбранные стандартизации на USB-накопитель.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>Кнопка «Печать» печатает выбранные стандартизации.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>Кнопка «Корзина» удаляет выбранные стандартизации после подтверждения пользователем.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>Калибровка ИСЭ</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>На этом экране показаны концентрация стандарта, показание mV, температура с источником (MAN – ручное значение, ATC – датчик температуры) и состояние: «Стабилизация» или «Готово».</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Нажмите «Обход», чтобы принять показание до достижения электродом критериев стабильности.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Калибровка Redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Поместите Redox-электрод в стандарт и введите его известный потенциал в mV, от -2000.0 до +2000.0 mV. Титратор записывает разницу с показанием как относительное смещение mV. Нажмите «Сохранить» для завершения.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE – требуемое изменение отклика электрода в mV на каждую дозу. Введите значение в поле с помощью цифровой клавиатуры. Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin – наименьший объём титранта в mL, добавляемый за одну дозу.  Введите значение в поле с помощью цифровой клавиатуры.  Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax – наибольший объём титранта в mL, добавляемый за одну дозу.  Введите значение в поле с помощью цифровой клавиатуры.  Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Критерий стабильности dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt – дрейф электрода в mV в минуту, ниже которого показание считается стабильным.  Введите значение в поле с помощью цифровой клавиатуры.  Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Мин. время отклика tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin – наименьшее время в секундах, которое титратор ждёт после дозы до снятия показания.  Введите значение в поле с помощью цифровой клавиатуры.  Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Макс. время отклика tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax – наибольшее время в секундах, которое титратор ждёт после дозы стабильного показания.  Введите значение в поле с помощью цифровой клавиатуры.  Нажмите «Сохранить», чтобы вернуться на экран «Пользоват.». </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Порог – минимальное абсолютное значение dE/dV в mV/mL, которого должен достичь пик кривой титрования, чтобы быть распознанным как точка эквивалентности. Введите значение с цифровой клавиатуры и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Стех. коэффициент</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Стех. коэф. реагента</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Стехиометрический коэффициент реагента – число молей определяемого вещества, реагирующих с одним молем реагента, добавленного при обратном титровании. Введите коэффициент с цифровой клавиатуры и нажмите «Сохранить».</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Срок калибровки</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Введите для каждого типа электрода интервал в часах, по истечении которого титратор напоминает о необходимости калибровки. Значение 0 отключает напоминание.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Стех. коэф. титранта</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Введите концентрацию титранта известной добавки и выберите её единицу: M, mM или mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Для концентрации в mg/L нужна также молярная масса титранта в g/mol; введите её в появившейся для этого строке.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA – настройка титрования</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Нажмите строку, чтобы изменить параметр метода многократных известных добавок (MKA). Когда все параметры заданы, нажмите «Далее».</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>В первой строке показан титрант, используемый как известная добавка.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>Общий объём раствора – объём пробы плюс добавленный регулятор ионной силы (ISA) в mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Например, проба 50.00 mL, к которой добавлено 2.00 mL ISA, даёт общий объём раствора 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Нужна конц. холостой</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Выберите, нужна ли концентрация холостой пробы.  «Да» вычитает концентрацию холостой пробы из результата.  «Нет» использует результат как измерено.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Это боковая панель. Отсюда доступны все остальные элементы интерфейса</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>Здесь указано имя прибора</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>Здесь указаны текущие время и дата</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Эта надпись показывает название текущего содержимого</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>В этой области отображается основное содержимое приложения</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Она содержит меню, показания прибора, графики, сводные таблицы и многое другое</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>Здесь пользователь большую часть времени работает с приложением</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.00001 до 10,000, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Журнал титрантов</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Молярная масса титранта</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.01 до 100,000, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Настройка титранта | 2 из 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> – сохранён с новыми настройками.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Далее: титрование</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Стандартиз. титранта</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Имя титранта пользователя</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Имя титранта</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>Имя титранта обязательно</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Номинальная конц.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.0001 до 100.0, не более 4 знаков после запятой.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.1 до 100000.0, не более 4 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Значения КТ</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Введите pH от 0.00 до 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>Введите mV от - 2000.0 до +2000.0 mV.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Стех. коэф. стандартизации</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
 0.0001 до 100.0, не более 4 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Имя стандарта пользователя</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв 
и цифр.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Кол-во стандарта</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Фикс. объём стандарта</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Фикс. масса стандарта</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Молярная масса стандарта</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.01 до 100,000, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Чистота стандарта</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.01 до 100.00, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Конц. стандарта</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.0001 до 100.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.1 до 100000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0 до объёма бюретки, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0 до 100, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Время предв. перемеш.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Недопустимое значение. Введите значение от 0 до 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Цикл № 1 | ВЫПОЛНЯЕТСЯ</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Стоп цикла</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Цикл № </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | ВЫПОЛНЯЕТСЯ</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | ЗАВЕРШЁН</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1-й цикл</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2-й цикл</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3-й цикл</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>-й цикл</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Старт: </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Старт: 1-й цикл</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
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
        <translation>Объём</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>Стандартиз. титранта</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Новое титрование</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Запуск титрования</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Повторить последнее титрование</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Сохранённый метод</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Титрование</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Последнее титрование</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Откалиброван</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Стандартизован</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Настройка нового титрования</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>Настройка титрования состоит из 3 шагов</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Титров.</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Начать настройку</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Настройка титранта | 2 из 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> – сохранён с новыми настройками.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Далее: титрование</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Стандартиз. титранта</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Сохранить метод</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>Сохранить как метод?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>Метод можно сохранить и затем выполнить титрование.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Да, сохр. метод</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Сохранить метод</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>Имя метода не может быть пустым</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимый пароль. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>Имя метода уже занято</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Метод сохранён</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Метод
сохранён как</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Пароль (необязательно)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Метод
сохранён как</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Калибровка датчика</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>Откалибровать
датчик?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>Рекомендуется откалибровать датчик.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Калибровка датчика</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Поместите электрод в первый буферный раствор и нажмите значок калибровки ниже.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>Датчик успешно откалиброван.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>Стандартизовать титрант?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>Рекомендуется стандартизовать титрант для точности.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Стандартизация титранта</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>Стандартизовать
титрант?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Рекомендуется стандартизовать титрант для точности.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Стандартизация титранта | Проверка</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Убедитесь, что электрод находится в растворе пробы, прежде чем нажать кнопку стандартизации титранта.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Стандартизовать</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Титрант стандартизован</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>Титрант успешно стандартизован.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Титрование pH | Проверка</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Перед стартом титрования
 убедитесь, что электрод
 в растворе пробы.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Старт титрования 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Холостой опыт</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Сводка титрования</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Тип: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Метод 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Имя титранта, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Имя датчика</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Учёт в ср.</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Сред. результат (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСО</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Повтор титрования</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Методы</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Метод защищён паролем. Введите пароль для внесения изменений.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Изменить имя | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>Имя метода не может быть пустым</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв  и цифр.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>Пароль и подтверждение должны совпадать</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимый пароль. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>Имя уже занято</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Метод сохранён</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Метод
сохранён как - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Пароль (необязательно)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Удалить пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Метод 1 - Mayo сохранён с новыми настройками.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Удалить метод</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>Не удалось удалить метод.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Метод удалён</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Метод удалён</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>Удалить этот метод?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Метод 01 - Mayo | Проверка</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Перед стартом титрования
 убедитесь, что электрод
 в растворе пробы.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Холостой опыт</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Старт титрования</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Стандартизовать</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Обзор метода</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Изменить метод</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Выбрать метод</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Найден USB-накопитель</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Найден USB-накопитель с методами. Установить их?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Методы выбираются далее.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Найден USB-накопитель</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Идёт установка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Не извлекайте USB-накопитель до завершения передачи. Это займёт около 2 минут.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>К методам</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>Методы установлены.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Можно извлечь USB-накопитель</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Нет диспетчера данных</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Сначала выберите титрование или стандартизацию</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>Макс. объём титранта в методе не задан</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>В методе нет конечной точки</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>Размер бюретки не задан</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>Плотность взвешенной пробы должна быть больше 0</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>Количество пробы в методе не задано</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>Объём дозирования должен быть больше 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Нет ответа от контроллера бюретки и датчиков.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Журнал титрований</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Прямое титрование</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Обратное титрование</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Аммиак (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Аммоний (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Бромид (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Кадмий (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Кальций (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Диоксид углерода (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Хлорид (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Хлор (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Медь (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Цианид (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Фторид (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Фторборат (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Иодид (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Свинец (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Нитрат (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Калий (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Серебро (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Натрий (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Сульфид (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>ПАВ</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Тиоцианат (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Однозарядный анион (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Однозарядный катион (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Двухзарядный анион (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Двухзарядный катион (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Значения КТ</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Введите pH от 0.00 до 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>Введите mV от -2000.0 до +2000.0 mV.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>Первая КТ</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>Вторая КТ</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>Третья КТ</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Нужна холостая проба</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.00000 до 1000, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Нужна конц. холостой</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Ручной ввод</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Ед. результата</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.0001 до 1000, не более 4 знаков после запятой.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Расход, mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользоват.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Стех. коэффициент</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
 0.0001 до 100.0, не более 4 знаков после запятой.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Стех. коэф. реагента</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
 0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Стех. коэф. титранта</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Кол-во реагента</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Расчёт вручную</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.001 до 10,000, не более 3 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Молярная масса реагента</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.01 до 100,000, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Чистота реагента</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.01 до 100.00, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Фикс. масса реагента</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Объём реагента</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Конц. реагента</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.0001 до 100.0, не более 4 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Молярная масса пробы</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.01 до 100,000, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Кол-во пробы</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Фикс. масса пробы</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Фикс. объём пробы</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>№ порции</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>порция</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 
0.001 до 1000.0, не более 3 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Плотность пробы</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.001 до 100.0, 
не более 3 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0 до объёма бюретки, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0 до 100, не более 2 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Время предв. перемеш.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Недопустимое значение. Введите значение от 0 до 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>ID пробы – вручную</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>ID пробы – автонумерация</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>ID пробы не может быть пустым</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Спецсимволы не допускаются</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 10 букв и цифр.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Недопустимое имя. Введите до 14 букв и цифр.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Настройка титрования | 3 из 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> М. м. пробы не может быть пустой!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> Кол-во пробы не может быть пустым!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> Плотность пробы не может быть пустой!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> – сохранён с новыми настройками.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Создать метод</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Запуск титрования</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Настройка титрования | 3 из 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> Стех. коэффициент не может быть пустым!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> Масса пробы не может быть пустой!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> Кол-во пробы не может быть пустым!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> Плотность пробы не может быть пустой!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Создать метод</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Метод обновлён</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> – сохранён с новыми настройками.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Далее: сохранить</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Сводка титрования</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>Повторить MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Повтор титрования</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Метод
сохранён как</translation>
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
        <translation>Общий объём раствора</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 1 до 10000, не более 3 знаков после запятой.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Ручной ввод</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Точка экв.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Заданная КТ</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Фикс. масса</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Перем. масса</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Фикс. объём</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Перем. объём</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Точный</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользоват.</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Без перемешивания</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Прямое титрование</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Обратное титрование</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Перем.</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Расчёт вручную</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Объём вручную</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Масса вручную</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Обр. холостое титрование</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Автонумерация</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm по массе</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Расход, mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Расход, mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Аммиак (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Аммоний (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Бромид (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>Кадмий (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Кальций (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Диоксид углерода (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Хлорид (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Хлор (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>Медь (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Цианид (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Фторид (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Фторборат (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Иодид (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Свинец (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Нитрат (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Калий (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Серебро (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Натрий (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Сульфид (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>ПАВ</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Тиоцианат (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Однозарядный анион (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Однозарядный катион (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Двухзарядный анион (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Двухзарядный катион (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Хлорид натрия (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Найден USB-накопитель</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Найден USB-накопитель с методами. Установить их?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Методы выбираются далее.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Не предложено:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Недопустимое значение. Введите значение от 0.1 до 100.0, не более 1 знака после запятой.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Мин. доза</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Недопустимое значение.  Введите значение от 0.001 до 10.000, не более 3 знаков после запятой.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Макс. доза</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Критерий стабильности dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Недопустимое значение. Введите значение от 0.1 до 200.0, не более 1 знака после запятой.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Мин. время отклика tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Недопустимое значение. Введите целое значение от 1 до 150.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Макс. время отклика tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Недопустимое значение. Введите целое значение от 1 до 15000.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Недопустимое значение. Введите целое значение от 1 до 20000.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Пользоват. упр. процессом</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Сохр. и пуск</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Недопустимое значение. Введите значение от 0.00001 до 1000.0, не более 5 знаков после запятой.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Введите значение</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>Значение должно быть больше 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Перем. масса</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Введите значение</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Масса пробы</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Объём пробы</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Масса стандарта</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Объём стандарта</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Версии</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>Версия QML</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Версия ядра</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>Версия MSP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Создать все отчёты</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Нажмите для продолжения</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Начать настройку</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Методы отклонены</translation>
    </message>
</context>
</TS>
