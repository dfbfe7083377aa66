<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>測定値を保存しました</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>測定値を保存しました</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>ビュレット</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>吐出</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>洗浄</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>ビュレット容量</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>ビュレット容量変更</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>ビュレット容量が新しい値で保存されました。</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>取付日</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>洗浄回数</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>吐出量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>洗浄を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>添加を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>補充を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>ビュレット取付日</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>日付を保存</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>添加に失敗しました：ビュレットが拒否しました（%1）。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>洗浄に失敗しました：ビュレットが拒否しました（%1）。</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>補充に失敗しました：ビュレットが拒否しました（%1）。</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>補充に失敗しました：ビュレットが充填位置を報告しません。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>洗浄に失敗しました：ビュレットが充填位置を報告しません。</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>滴定を開始できませんでした：ビュレットが充填位置を報告しません。</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>充填位置への復帰に失敗しました：ビュレットが充填位置を報告しません。</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>添加に失敗しました：ビュレットが添加中であることを報告しません。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>洗浄に失敗しました：ビュレットがストローク中であることを報告しません。</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>充填位置への復帰に失敗しました：ビュレットが拒否しました（%1）。</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>停止に失敗しました：ビュレットが停止したことを報告しません。</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>吐出量</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>小数点以下最大
2桁で入力してください。</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>プリセット値はビュレット最大容量
未満にしてください</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>プリセット値</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>ビュレット取付日</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>日付を保存</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>取付日を保存しました</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>ビュレットの取付日を保存しました。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>電極校正</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>電極を洗浄して校正液に入れ、
「開始」ボタンを
タップしてください。</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>下の校正開始ボタンを押す前に、
電極が校正液に入っていることを
確認してください。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>強制承認</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>スターラーは表示どおりではありません：ビュレットとプローブのコントローラーが速度を受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>pH校正</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>RmV校正</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>校正 </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>校正ポイント成功！</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>別の液で校正するには
「次へ」をタップ</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>このモジュールの校正を終了するには
「完了」をタップ</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>校正を保存できませんでした。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>画面校正</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>校正開始</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>表示がずれている場合は、画面校正機能で位置を合わせ直せます。</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>「校正開始」ボタンをタップして開始します。</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>校正結果</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>スロープを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>校正結果スロープ</translation>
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
        <translation>校正液の標準値</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>値を空にできません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>校正液の標準値</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>次の範囲のpH値を入力: </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>次の範囲の値を入力: </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>センサー校正済み</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>センサーの校正が完了しました</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>校正サマリー</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>平均スロープ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>校正点</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>校正値</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV値</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>温度 °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>区間スロープ</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>タイプ: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>電極名: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>ISEタイプ: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剤濃度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.0001 - 100.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.1 - 100000.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>不明なバージョン</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>平均スロープ %1%</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>日付表示</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>日付を保存</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>データ削除の確認</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>ログを削除できませんでした。何も削除されていません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>ログ全体を削除しますか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>メソッドを削除しました</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷リセット</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USBメモリ</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷リセット</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>工場出荷時設定にリセットすると、
 すべての設定、保存されたメソッド、
 ログのデータがすべて消去されます。
 この操作は元に戻せません。
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>メソッドを削除しない</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷リセット</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>メソッドを保持できませんでした。何も消去されていません。</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>アプリケーションを再起動できませんでした。装置の電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>工場出荷リセット中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷リセット</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>工場出荷リセット完了！</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>すべての設定とデータが消去されました。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>校正期限アラーム</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>校正期限を1～9999時間で入力してください</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>pH校正期限</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Redox校正期限</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>ISE校正期限</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>メンテナンス期限</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1か月</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3か月</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6か月</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12か月</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>セルフテスト</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>セルフテストの目的と内容の説明。セルフテストでは装置のセンサーとビュレット駆動部を確認します。</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>開始ボタンをタップしてセルフテストを開始</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>セルフテスト</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>セルフテスト実行中...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>センサー - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>セルフテスト</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>セルフテスト完了！</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>エラーは検出されませんでした。</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>検出されたエラーと正常項目の一覧。センサー、スターラー、ビュレットは正常に応答しました。</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>テスト再実行</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接測定ログ</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>pH値</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>スロープ値</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Redox値</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>オフセット値</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV値</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISEタイプ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>校正時刻</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>画面は以前の明るさのままです：ビュレットとプローブのコントローラーがこの明るさを受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>サブメニュー項目</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>セレクター</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>緩衝液グループ</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISEタイプ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有効桁数</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接測定単位</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剤名</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剤ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>濃度入力モード</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>公称濃度</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>終点の数</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剤事前添加量</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>滴定剤最大量</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>標定プロセス制御</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>事前撹拌時間</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>撹拌速度</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>標準物質純度</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剤濃度</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剤分子量</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>濃度値</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定手法</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>表示単位</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定タイプ</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>ブランク要否</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反応比</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>サンプル量</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剤最大総量</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定プロセス制御</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>事前撹拌時間</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剤反応比</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>サンプル分子量</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>試薬容量</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>試薬分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>試薬純度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>試薬重量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>サンプル密度</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>総溶液量</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKAプロセス制御</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>自動連番の接頭辞</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>固定ブランク値</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>ブランク手入力値</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>ブランク濃度要否</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKAユーザー定義プロセス制御</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>定量添加</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>測定安定性</translation>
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
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>読取モード</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>当量点</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>プリセット終点</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>固定重量</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>可変重量</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>固定容量</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>可変容量</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>慎重</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>撹拌なし</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>アスコルビン酸</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>逆滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可変</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>手動計算</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>手動容量</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>手動重量</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>逆滴定ブランク</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>自動連番</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（重量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消費量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消費量 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>アンモニア (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>アンモニウム (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>臭化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>カドミウム (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>カルシウム (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二酸化炭素 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>塩化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>塩素 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>銅 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>シアン化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>フッ化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>フルオロホウ酸 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>ヨウ化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>鉛 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>カリウム (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>銀 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>ナトリウム (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>界面活性剤</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>チオシアン酸 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1価陰イオン (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1価陽イオン (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2価陰イオン (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2価陽イオン (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>カルシウム (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>塩化ナトリウム (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>日付表示</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>温度単位</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>温度入力</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>モル</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>滴定剤名と濃度</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>1回分の量</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>日付表示</translation>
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
        <translation>スクリーンセーバー</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20分</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60分</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>画面感度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>測定値を保存しました</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>サイクル停止</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>取付日を保存しました</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>ビュレット容量変更</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>メソッド保存</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>メソッド削除</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>校正を停止しました</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>この校正は何も保存されていません。もう一度開始してください。</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>校正を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>電極設定 | 1/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 新しい設定で保存されました。</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>次へ: 滴定剤設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>電極校正</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>エクスポートが完了しました！</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>USBメモリを取り外せます。</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>開始日を設定</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>終了日を設定</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>エクスポート期間</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>滴定ログ</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剤ログ</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接測定ログ</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>全ログ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>期間</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>エラーメッセージ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>エクスポートできるメソッドがありません</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>USBにインポートファイルがありません</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>インポートできるメソッドがありません</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>エクスポート処理完了</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>インポート処理完了</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>USBデバイス未接続</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>滴定レポートを作成しました</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>スロープが範囲外です</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>校正レポートの印刷完了</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>標定レポートを作成しました</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>測定レポートの印刷完了</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>プリンター未接続</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>滴定レポートの印刷完了</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>標定レポートの印刷完了</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>レポートの印刷完了</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>校正レポートを作成しました</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>測定レポートを作成しました</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>メソッドをUSBにエクスポートしました</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>メソッドレポートの印刷完了</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>スクリーンショットをUSBに保存しました</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>スクリーンショットをUSBに保存できませんでした</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>メソッドをインストールできませんでした</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>エクスポートするメソッドがありません</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>ログのエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USBメモリ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定ログ</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>標定ログ</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>直接測定ログ</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>エラーメッセージ</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>エクスポートを開始できません：ログの項目が表示されていません。</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>転送が完了するまでUSBメモリを取り外さないでください。約2分かかります。</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> 残り</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>ソフトウェア更新中</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>ソフトウェア更新中は滴定装置の電源を切らないでください。</translation>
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
        <translation>メソッドが選択されていません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>インストール</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>最大 %n 件のメソッドを選んでインストール</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>メソッドの保存数が上限です：USBメモリのメソッドを入れるには、メソッドを1件削除してください。</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>メソッドの保存数が上限です</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n 件のメソッドをインストールしました</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>メソッドはインストールされていません</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 は %2 として保存</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>ほか %n 件を新しい名前で保存</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>転送が完了するまでUSBメモリを取り外さないでください。約2分かかります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>USBメモリを取り外せます。</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>メソッドを表示</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>インストール未完了</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>インストール失敗</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>未インストール（メソッドの保存数が上限です）:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>未インストール（保存できませんでした）:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>未インストール（USBメモリから読み込まれていません）</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>ホルダーシャフト</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>底面から見た図</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>ネジ</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>ホルダーアーム</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>ビュレット</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>駆動部</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>装着済み</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>ボトルホルダー</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>ボトル</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>ディスペンサー</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>バルブブロック</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>背面パネル</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>装置名は必須です</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>画像ボタン</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>サブメニュー項目</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>ビュレットとプローブのコントローラーが応答しません。表示中の値は最新ではありません。</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>ビュレットとプローブのコントローラーが応答しません。</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>データログ</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定ログ</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剤ログ</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>測定ログ</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剤名</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>濃度</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>ログ印刷</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>ログのエクスポート</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USBメモリ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>エクスポート条件</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>印刷条件</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10日</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60日</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>終了No.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>定量添加</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>無効な値です。0.1 - 999.9の範囲で、小数点以下1桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>測定安定性</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/分</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>無効な値です。0.1 - 99.9の範囲で、小数点以下1桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>無効な値です。1 - 150の範囲の整数を入力してください。</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>無効な値です。1 - 15000の範囲の整数を入力してください。</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>無効な値です。  0.001 - 10.000の範囲で、小数点以下3桁までの値を入力してください。</translation>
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
        <translation>結果を保存できませんでした。表示中の値は保持されます。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剤</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>濃度結果</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>サイクル数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均濃度</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKAユーザー定義プロセス制御</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>定量添加</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>測定安定性</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最小応答時間 tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最大応答時間 tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>最小添加量</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>最大添加量</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>サンプルIDを空にできません</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接測定ログ</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>測定 </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV範囲超過</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>前回の校正</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>測定は続行中です：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>スターラーは表示どおりではありません：ビュレットとプローブのコントローラーが速度を受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>メニュー項目</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>校正してください </translation>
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
        <translation>%1 KB 超</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>メソッドファイルではない</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>メソッドなし</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>1本のUSBメモリに %n を超えるメソッド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>ほか %n ファイル拒否</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n ファイル未読込（最大 %1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n 件のエントリを読み込みませんでした：リンクまたは読み取れない名前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>新規メソッド</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: 双方向制御文字</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: この装置が書かないダイジェスト</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: パスワード画面が受け付けないパスワード</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: テキストではない</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>メソッド行: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>メソッド %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>1ファイルに %n を超えるメソッド</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | 事前確認</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>滴定剤設定 | 2/3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>撹拌速度</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剤名</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISEタイプ</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接測定単位</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>撹拌なし</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>アンモニア (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>アンモニウム (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>臭化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>カドミウム (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>カルシウム (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二酸化炭素 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>塩化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>塩素 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>銅 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>シアン化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>フッ化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>フルオロホウ酸 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>ヨウ化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>鉛 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>カリウム (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>銀 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>ナトリウム (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>界面活性剤</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>チオシアン酸 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1価陰イオン (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1価陽イオン (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2価陰イオン (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2価陽イオン (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>モル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>カルシウム (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>塩化ナトリウム (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>アスコルビン酸</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（重量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消費量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消費量 mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>データログ</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>表示するデータがありません</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>滴定剤の標定を推奨します。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>終点なし</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>パスワード入力</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>パスワードが無効です</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>このメソッドはパスワードで保護されています。変更するにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>パスワード入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>テキスト入力</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>ユーザー名が無効です</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>パスワードが無効です</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>はい、ログアウト</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>アプリケーション再起動中...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>インポート中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>メソッドログが満杯のため、新しいメソッドを保存できません。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>レコードが見つかりません</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>レポート作成</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>レポート移動</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USBの準備ができていません</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>レポートのエクスポート完了</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>レポートの印刷完了</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>レポートの印刷に失敗しました</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>電源オフではディスプレイ、コンプレッサーなども停止します。電源を切りますか？下に yes と入力してください</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>テキスト入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH滴定 | 事前確認</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>滴定開始</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Redox滴定 | 事前確認</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>MKA滴定 | 事前確認</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>MKA開始</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>ISE滴定 | 事前確認</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>下の滴定開始ボタンを押す前に、
電極がサンプル溶液に入っている
ことを確認してください。</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>滴定開始前に、電極がサンプル溶液に入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>滴定開始前に、電極がサンプル溶液に入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>ブランク測定</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>標定</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>無効な値です。  0.1 - 20の範囲で、小数点以下1桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1をキャンセル</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>サイクルNo. </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>ブランク</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>濃度 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>スロープ 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>容量 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>濃度 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>容量 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>濃度 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>容量 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>単一の値ではない</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>単独の UTF-16 サロゲート</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>日時ではない</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>テキストではない</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではない</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>整数ではない</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>%n 文字超</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>校正値</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV値</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>温度 °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>レポート: メソッド結果</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>レポート: 滴定結果</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>レポート: 標定結果</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>分析結果:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>結果サマリー</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Pyxen Line Q5 滴定装置</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>新しいソフトウェアはありません。</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>システム更新</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>USB確認中...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>再起動して更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>レポートのエクスポートを開始中</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>処理完了</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>処理失敗</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>アップグレードには再起動が必要です。</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>更新拒否：署名が無効です。</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>新しいファームウェアがあります！</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>新しいアプリがあります！</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>システム更新中</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>アプリ更新中：コピー中...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>アプリ更新中：再起動中...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>ファームウェア更新中：開始中...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>ファームウェア更新中：消去中...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>ファームウェア更新中：書き込み中...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>ファームウェアの更新に成功しました！</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>ファームウェア更新中：再起動中</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>システム更新完了</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>システム更新失敗！</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>システム更新があります</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>システム再起動中</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>システム更新失敗</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>アップデートは拒否されました：ファイルが 256 MB を超えています。</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>アップデートは拒否されました：アップデートに必要な空き容量がありません。</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>インストールに失敗しました：現在のバージョンが維持されます。</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>ファームウェアのアップデートに失敗しました。</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>レポートのエクスポートに失敗しました：USBメモリがいっぱいです。</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>レポートのエクスポートは拒否されました：USBメモリ上のリンクがUSBメモリの外を指しています。</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>レポートのエクスポートに失敗しました：USBメモリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>メソッドのエクスポートに失敗しました：USBメモリがいっぱいです。</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>メソッドのエクスポートは拒否されました：USBメモリ上のリンクがUSBメモリの外を指しています。</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>メソッドのエクスポートに失敗しました：USBメモリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>データベースのコピーに失敗しました：USBメモリがいっぱいです。</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>データベースのコピーは拒否されました：USBメモリ上のリンクがUSBメモリの外を指しています。</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>データベースのコピーに失敗しました：USBメモリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>メソッドは読み込まれませんでした：USBメモリ上のリンクがUSBメモリの外を指しています。</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>メソッドは読み込まれませんでした：USBメモリをマウントできませんでした。</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>メソッドは読み込まれませんでした：USBメモリ上のリンクがループしています。</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>レポートのエクスポートは拒否されました：USBメモリ上のリンクがループしています。</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>メソッドのエクスポートは拒否されました：USBメモリ上のリンクがループしています。</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>データベースのコピーは拒否されました：USBメモリ上のリンクがループしています。</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>メソッドレポートに失敗しました：USBメモリがいっぱいです。</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>メソッドレポートは拒否されました：USBメモリ上のリンクがUSBメモリの外を指しています。</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>メソッドレポートに失敗しました：USBメモリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>メソッドレポートは拒否されました：USBメモリ上のリンクがループしています。</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>更新に失敗しました：USBメモリからファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>更新拒否：USBメモリはまだ使用中です。</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>アクセス先</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>ソフトウェア更新と最新機能を入手できます。</translation>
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
        <translation>スクリーンセーバー</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>画面感度</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>選択項目を印刷</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>印刷するメソッドを1つ以上選択してください</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>エクスポートするメソッドを1つ以上選択してください</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>メソッドが選択されていません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>メソッドのエクスポート</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>メソッドの印刷</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12時間</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24時間</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>1回分の量</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.0001 - 100.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.1 - 100000.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>ファイルと情報</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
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
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>設定ファイルのインポート</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>設定ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>アップロードする設定ファイルが入ったUSBメモリを挿入してください。</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>エクスポート先のUSBメモリを挿入してください。</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>全ファイル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>アプリ版</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェア版</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>ファイルと情報</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>シリアルNo.</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>モデルNo.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>ビュレット取付日</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>滴定サイクル完了</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>滴定剤最大量</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>データログ満杯</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>校正期限</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>メンテナンス期限</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>セットアップ | ステップ 1/13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>言語の選択</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>セットアップ | ステップ 2/13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>日付の設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>セットアップ | ステップ 3/13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>日付表示形式の設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>セットアップ | ステップ 4/13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>時刻の設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>セットアップ | ステップ 5/13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>温度単位の設定</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>セットアップ | ステップ 6/13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>装置名の設定</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>無効な名前です。英数字14文字以内で
入力してください。</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>装置名は必須です</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>セットアップ | ステップ 7/13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. 電極ホルダーシャフトを取り付ける</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>セットアップ | ステップ 13/13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>セットアップ完了！「終了」をタップして開始します。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>セットアップ完了！</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>最初の滴定を開始できます。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>ステップ番号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>セットアップ | ステップ 13/13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>ビュレット容量の選択</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>ビュレット容量</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>取付日</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>セットアップ | ステップ 12/13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>取付日</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>日付を保存</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>セットアップ | ステップ 8/13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. 電極ホルダーヘッドを調整し電極を挿入する</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>セットアップ | ステップ 9/13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. ビュレットとカバーを取り付ける</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>セットアップ | ステップ 10/13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. 試薬ボトルホルダーを接続する</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>セットアップ | ステップ 11/13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. 色分けされたチューブをバルブの
 ポートと各部品に接続する。</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>セットアップ | ステップ 12/13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. 電極と電源を表示された入力端子に
 接続する</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>標定サマリー</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>結果を保存できませんでした。表示中の値は保持されます。</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>平均に含まれるサイクルがありません。滴定剤濃度は変更されません。</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>滴定剤濃度を保存できませんでした。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剤</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準物質</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>濃度結果 (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>終点(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>サイクル数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均濃度</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>セットアップ開始</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>サイクルNo. 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> 実行中</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>サイクル停止</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>サイクルNo. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 実行中</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | 停止</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>滴定剤の標定</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>滴定剤の標定 | 停止</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1回目のサイクル</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2回目のサイクル</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3回目のサイクル</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>回目のサイクル</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>実行 </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>滴定のキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>滴定をキャンセルしますか？現在のサイクルは保存されません</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>標定のキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>標定をキャンセルしますか？現在のサイクルは保存されません</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>サイクル停止</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>サイクルが停止しました。データは保存されていません。</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>容量(mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>推定濃度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>1回目のサイクルを実行</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>標定を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>滴定を停止しました：ビュレットとプローブのコントローラーが再起動しました。</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>ビュレットが充填位置にありません</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>スターラーは表示どおりではありません：ビュレットとプローブのコントローラーが速度を受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>ブランク</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>平均ブランク(mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>ブランク値(mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>濃度結果</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>結果を保存できませんでした。表示中の値は保持されます。</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>ブランクを保存できませんでした。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剤</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>試薬</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>初期pH</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>初期mV</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>結果No.</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>終点(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>サイクル数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均濃度</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>ブランク測定</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>逆滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>温度設定値</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>設定値</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>校正値</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>名前の編集 | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>編集終了</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>名前とパスワードの編集</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>電極編集</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>滴定剤編集</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>滴定編集</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>メソッドコピー</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>メソッド削除</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>メソッド編集 | メソッド 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>名前とパスワードの編集</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>センサー編集</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>滴定剤編集</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>滴定編集</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>メソッド削除</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>編集終了</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>温度入力</translation>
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
        <translation>現在の温度</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>ATCプローブ校正</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>無効な値です。次の範囲の値を入力してください:</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>無効な値です。32.0 - 192.0 °Fの範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>温度入力</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>手動(MAN)温度入力</translation>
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
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>温度単位</translation>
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
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>時刻を保存</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>この画面について</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>表示されたpH緩衝液の値を受け入れるには「承認」ボタンを、正しい標準pH値を入力するには「編集」ボタンを押します。</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>サマリーのヘッダーには、メソッド名、滴定剤、実行日時、使用したサンプルIDが表示されます。</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>各サイクルには選択用のチェックマークがあります。チェックされたサイクルだけが平均値と相対標準偏差(RSD)の計算に使われます。チェックマークを押すとそのサイクルを含めるか除外するかを切り替えます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>「エクスポート」ボタンは、滴定装置に挿入したUSBメモリにサマリーを保存します。</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>直接滴定での反応比は、滴定剤1モルと反応するサンプル中の分析対象物質のモル数です。テンキーで入力欄に比を入力し、「保存」ボタンを押して前の画面に戻ります。</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>逆滴定での反応比は、滴定剤1モルと反応する過剰試薬のモル数です。試薬反応比は、試薬1モルと反応する分析対象物質のモル数です。テンキーで比を入力し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>ホーム画面からは滴定装置の重要な機能に簡単にアクセスでき、主要な情報が表示されます。</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>ホーム画面には現在の状態と設定に応じたボタンと情報が表示されるため、すべてのボタンが表示されるとは限りません。たとえば、滴定装置の初回セットアップ時には「新規滴定を開始」ボタンだけが表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>「新規滴定を開始」ボタンで、電極、滴定剤、滴定パラメータの設定を含む新しい滴定のステップごとの設定手順に進みます。</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>「前回の滴定を繰り返す」ボタンで、滴定の事前確認画面に直接移動します。最後に使用した電極、滴定剤、滴定の設定パラメータと、電極の校正結果および滴定剤の標定結果（該当する場合）を使ってサンプル滴定の結果を計算します。</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>「保存済みメソッドを使用」ボタンで、メソッドの作成、編集、実行を行うメソッドセクションに移動します。</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>左側のナビゲーション領域には、戻る、ホーム、一般設定、ログ、メソッド、ビュレット、直接測定のアイコンがあります。</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>「戻る」アイコンは、有効なときに直前に表示した画面に戻ります。有効なときは青、無効なときはグレーで表示されます。</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>「一般設定」アイコンで一般設定セクションに移動します。</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>「ログ」アイコンで、滴定、滴定剤、校正、直接測定のログセクションに移動します。</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>「メソッド」アイコンでメソッドセクションに移動します。</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>「ビュレット」アイコンで、ビュレットの設定とメンテナンスのセクションに移動します。</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>「直接測定」アイコンで直接測定セクションに移動します。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>メソッドが有効でないときは「電極」ボタンが表示され、未保存メソッドの電極設定セクションに移動します。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>メソッドが有効でないとき、「滴定剤」ボタンで未保存メソッドの滴定剤設定セクションに移動します。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>メソッドが有効でないとき、「滴定」ボタンで未保存メソッドの滴定設定セクションに移動します。</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>新規滴定のセットアップ手順</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>「セットアップ開始」ボタンで、新しい滴定のステップごとのセットアップを開始します。滴定装置は電極設定、滴定剤設定、滴定設定の順に案内します。入力したパラメータは現在の未保存メソッドとして保持され、後でメソッドとして保存できます。</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>電極設定</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>滴定装置は4種類の電極タイプに対応しています。pH電極はpHスケールでの酸塩基滴定、Redox電極はmVでの酸化還元滴定、ISE-Titration電極はmVでの沈殿滴定とキレート滴定、ISE-MKA電極は多重既知添加法(MKA)による定量に使用します。</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>行を押して、電極タイプ、電極名、pH分解能などのパラメータを編集します。すべてのパラメータを設定したら「次へ」ボタンを押して滴定剤設定に進みます。</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>キーボードで英数字14文字以内の電極名を入力します。名前はメソッド、ログ、レポートに表示されます。「保存」ボタンを押すと名前を保持して電極設定に戻ります。</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>滴定剤設定</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>滴定剤設定には、滴定剤名、そのID、濃度の入力方法、標定パラメータが含まれます。行を押してパラメータを編集し、「次へ」ボタンを押して滴定設定に進みます。</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>ユーザー定義の滴定剤名</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>登録済みの滴定剤リストにない滴定剤の名前を入力します。名前は英数字14文字以内です。「保存」ボタンを押すと名前を保持して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剤ID</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>滴定剤IDは使用中の滴定剤ボトルやロットを識別します（例: ロット番号）。キーボードで英数字14文字以内を入力し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>濃度入力モード</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>滴定剤濃度の指定方法を選択します。「公称」は滴定剤ボトルに記載された濃度を使用し、「標定」はサンプル滴定の前に標準物質を滴定して濃度を求めます。オプションを押して選択し、滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>公称濃度</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>供給元が示す滴定剤の公称濃度をmol/L (M)で、テンキーを使って入力欄に入力します。小数点以下4桁まで入力できます。「保存」ボタンを押して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>標定反応比は、滴定剤1モルと反応する標準物質のモル数です。テンキーで入力欄に比を入力し、「保存」ボタンを押して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>ユーザー定義の標準物質名</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>登録済みの標準物質リストにない標準物質の名前を入力します。名前は英数字14文字以内です。「保存」ボタンを押すと名前を保持して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>各標定サイクルの標準物質量の指定方法を選択します。一度だけ入力するg単位の固定重量またはmL単位の固定容量、または各サイクルの開始時に入力する可変量です。</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>標準物質の分子量</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>標準物質の分子量をg/molで、テンキーを使って入力欄に入力します。標準物質の重量をモルに換算するために使います。「保存」ボタンを押して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>標準物質純度</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>証明書に記載された標準物質の純度をパーセントで、テンキーを使って入力欄に入力します。「保存」ボタンを押して滴定剤設定に戻ります。</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剤事前添加量</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>滴定剤の事前添加量は、滴定開始前にサンプルへ一度に加えられ、終点がさらに先にあるとわかっているときに滴定時間を短縮します。テンキーでmL単位の容量を入力します。0は事前添加なしです。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剤最大総量</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>滴定剤最大総量は、滴定装置が1サイクルで吐出する滴定剤の最大容量(mL)です。終点なしでこの量に達するとサイクルは終了します。テンキーで容量を入力し、「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>事前撹拌時間</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>事前撹拌時間は、最初の滴定剤添加の前にサンプルを撹拌する時間（整数秒）です。テンキーで0～10000の値を入力し、「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>滴定設定</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>行を押して滴定パラメータを編集します。最初の行には滴定剤設定で選択した滴定剤が表示されます。すべてのパラメータを設定したら「次へ」ボタンを押します。</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>滴定手法:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>当量点: 滴定装置は滴定曲線の形状から、添加した滴定剤の容量あたりの電極応答の変化が最も大きい点を終点として検出します。</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>プリセット終点: 測定値がユーザーの入力したpHまたはmV値に達すると滴定が停止します。</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>終点の数:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>当量点は最大2点、プリセット終点は最大3点まで選択できます。</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>滴定タイプ:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>直接滴定: 分析対象物質が完全に反応するまでサンプルに滴定剤を加えます。</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>逆滴定: 既知の過剰量の試薬をサンプルに加え、分析対象物質との反応後に残った試薬を滴定剤で滴定します。</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>各プリセット終点に達するpH値またはmV値を、終点ごとに1つずつテンキーで入力します。pH値は0.00～14.00、mV値は-2000.0～+2000.0 mVです。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>標準溶液の濃度をmol/L (M)で、テンキーを使って入力欄に入力します。小数点以下5桁まで入力できます。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>ブランク要否</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>ブランク滴定が必要かどうかを選択します。「いいえ」はブランクなし、「固定」は一度入力したブランク容量を差し引き、「可変」は滴定の事前確認画面に「ブランク測定」ボタンを表示して、サンプルの前にブランクを滴定します。</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>各サイクルの結果を計算・表示する単位（濃度、パーセント、容量あたりの重量など）を選択します。サンプル量などの後続の行は、選択した単位に応じて変わります。</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>結果単位(F*消費量 mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>この単位では、結果はmmol単位の滴定剤消費量に係数Fを掛けた値です。Fは無次元の数値です。テンキーで入力し、「保存」ボタンを押します。F=1のとき結果はmmol単位の消費量になります。</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>サンプル量</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>各サイクルのサンプル量の指定方法を選択します。一度だけ入力する固定重量または固定容量、または各サイクルの開始時に入力する可変量です。</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>逆滴定で加える試薬量の指定方法を選択します。濃度と容量から、重量から、またはmmol単位の手動計算です。</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>試薬の濃度をmol/L (M)で、テンキーを使って入力欄に入力します。小数点以下4桁まで入力できます。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>試薬容量</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>各サンプルに加える試薬の容量をmLで、テンキーを使って入力欄に入力します。小数点以下5桁まで入力できます。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>試薬の分子量</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>試薬の分子量をg/molで、テンキーを使って入力欄に入力します。小数点以下2桁まで入力できます。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>試薬純度</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>試薬の純度をパーセントで、テンキーを使って入力欄に入力します。小数点以下2桁まで入力できます。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>固定試薬重量</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>各サンプルに加える試薬の重量をgで、テンキーを使って入力欄に入力します。「保存」ボタンを押して戻ります。</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>電極校正</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>pH電極またはイオン選択性電極は1～5種類の標準液で校正します。電極を各標準液に順番に入れ、画面の指示に従ってください。</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Redox電極は1点で校正します。滴定装置は既知の電位の標準液に対する相対mVオフセットを記録します。</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>電極の最新の校正は、その電極を使う測定と滴定に自動的に使用され、各校正は校正ログに保存されます。</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>滴定の事前確認</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>メソッドのブランクが可変のときは「ブランク測定」ボタンが表示されます。押すとサンプルの前にブランクを滴定し、その結果がサンプルの結果から差し引かれます。</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>電極、滴定剤、サンプルがセットされていることを確認し、「滴定開始」ボタンを押して最初のサイクルを開始します。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>「診断」ボタンで、滴定装置の診断機能と工場出荷リセットに移動します。</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>「表示」ボタンで、明るさ、装置名、日付、時刻、言語、画面校正の表示設定に移動します。</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>「ファイルと情報」ボタンで、ファームウェアバージョンとUSBメモリからの滴定装置の更新に移動します。</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>「通知」ボタンで、メンテナンスと校正のリマインダー設定に移動します。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>診断機能は滴定装置の各部をチェックします。工場出荷リセットもここから行えます。メインの設定メニューで「診断」ボタンを押し、次に「工場出荷リセット」ボタンを押します。</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷リセット</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>工場出荷リセットは滴定装置を出荷時の状態に戻し、すべての設定、ログ、データを削除します。開始前に確認が求められます。</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>メソッドを保持するオプションは既定でオンです。オンのままにするとリセット後も保存済みメソッドが残り、オフにするとメソッドも削除されます。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>表示設定には、画面の明るさ、装置名、日付、時刻、ユーザーインターフェースの言語、画面校正があります。行を押して設定を変更します。</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>スライダーを動かすか矢印を押して画面の明るさを設定します。変更はすぐに適用され、電源を切っても保持されます。</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>キーボードで英数字14文字以内の滴定装置名を入力します。名前はすべての画面の上部とレポートに表示されます。「保存」ボタンを押して保持します。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>月、日、年のホイールを回して現在の日付を設定し、「保存」ボタンを押します。日付はすべての画面の上部に表示され、各ログ項目とともに保存されます。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>時と分のホイールを回して現在の時刻を設定し、12時間または24時間形式を選んで「保存」ボタンを押します。時刻はすべての画面の上部に表示され、各ログ項目とともに保存されます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>リストからユーザーインターフェースの言語を選択します。すべての画面がすぐに選択した言語に切り替わります。</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>温度入力</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>サンプル温度の取得方法を選択します。温度プローブによる測定(ATC)または手動入力(MAN)です。手動温度はテンキーで摂氏で入力します。</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>画面校正</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>画面校正はタッチ位置を表示に合わせます。「校正」ボタンを押し、画面に表示される各十字の中心を校正が終わるまでタッチします。</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>ファイルと情報</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>この画面には滴定装置のファームウェアバージョンが表示され、USBメモリからのファームウェア更新に進めます。</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>ファームウェア更新の入ったUSBメモリを挿入し、「更新」ボタンを押します。更新中は滴定装置の電源を切ったり、メモリを取り外したりしないでください。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>通知は定期的な作業をユーザーに知らせます。「メンテナンス期限」を押すとメンテナンスのリマインダーを、「校正期限」を押すと電極タイプごとの校正リマインダーを設定できます。</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>メンテナンス期限</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>メンテナンス期限を知らせる間隔を選択します。1、3、6、12か月ごと、またはアラートなしです。</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>データログ</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>滴定装置は4つのログを保持します。滴定ログ、滴定剤ログ、校正ログ、直接測定ログです。ログを押すと項目が表示されます。</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>ログの空きが5%以内になると警告が表示されます。古い項目をエクスポートまたは削除して空きを作ってください。ログが満杯になると、最も古い項目が最新の項目で置き換えられます。</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>校正ログには、標準液最大5種類の校正を最大50件保存できます。各校正について、電極、標準液、測定値、スロープとオフセット、温度、日時が保存されます。</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>最新の校正がリストの一番上に表示されます。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>リストの各行には、校正の番号（1～50）、電極タイプ、校正の日時が表示されます。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>行を押すとその校正の詳細が表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>「エクスポート」ボタンは、選択した校正をUSBメモリに保存します。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>「印刷」ボタンは、選択した校正を印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>「ゴミ箱」ボタンは、ユーザーの確認後に選択した校正を削除します。</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接測定ログ</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>直接測定ログには最大100点の測定値を保存できます。各測定点について、読取モード、単位付きの測定値、温度、電極、サンプルID、日時が保存されます。</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>リストには保存された測定が新しい順に表示されます。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>行を押すとその測定の詳細がレポート形式で表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>「エクスポート」ボタンは、選択した測定をUSBメモリに保存します。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>「印刷」ボタンは、選択した測定を印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>「ゴミ箱」ボタンは、ユーザーの確認後に選択した測定を削除します。</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>直接測定ログのサマリー</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>この画面には、保存された測定がレポート形式で、測定値、温度、電極、サンプルID、日時とともに表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>「エクスポート」ボタンはサマリーをUSBメモリに保存し、「印刷」ボタンは印刷し、「戻る」ボタンはリストに戻ります。</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>この画面には保存されたメソッドが一覧表示されます。滴定装置は最大10個のメソッドを保持できます。「新規メソッド作成」ボタンで新しいメソッドの設定を開始します。</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>鍵アイコンはパスワードで保護されたメソッドを示します。メソッドを編集する前にパスワードが求められます。</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>メソッドを押すと、その滴定の事前確認画面に移動して実行できます。</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>メソッドを長押しすると、主要パラメータのクイックビューが表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>「編集」アイコンでそのメソッドのメソッド編集メニューが開きます。</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>メソッドを作成するには、「新規メソッド作成」ボタンを押し、名前と必要に応じてパスワードを入力し、電極、滴定剤、滴定を設定します。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>「印刷」ボタンは、保存されたすべてのメソッドを印刷します。</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>メソッドの入ったUSBメモリを挿入すると、ホーム画面でインポートが提案されます。</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>「インポート」ボタンは、USBメモリから滴定装置にメソッドをコピーします。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>「エクスポート」ボタンは、保存されたメソッドをUSBメモリにコピーします。</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>メソッド編集</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>編集メニューには、メソッドのうち変更できる部分が一覧表示されます。ボタンを押すとその部分を編集できます。</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>「電極を編集」ボタンでメソッドの電極設定が開きます。</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>「滴定剤を編集」ボタンでメソッドの滴定剤設定が開きます。</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>「滴定を編集」ボタンでメソッドの滴定設定が開きます。</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>「保存」ボタンを押すと、変更がメソッドに保存されたことが確認表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>「編集終了」ボタンで編集メニューを閉じ、メソッド一覧に戻ります。</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>「メソッドのコピー」ボタンで、メソッドのコピーを新しい名前で保存します。</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>「メソッド削除」ボタンは、ユーザーの確認後にメソッドを削除します。</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>ビュレット</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>ビュレット画面では、ビュレットの設定とメンテナンスを行います。</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>取り付けたビュレットの容量を選択します: 10、20、50 mL。</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>ビュレットの取付日を入力すると、滴定装置がメンテナンス時期を知らせます。</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>洗浄サイクルはビュレットを満たして空にします。洗浄回数を1～10で選択し「洗浄」ボタンを押します。「停止」ボタンで洗浄を終了します。</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>吐出量では、「吐出」ボタンで連続吐出するかプリセット量を吐出するかを選択します。</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>連続吐出では、「吐出」ボタンを押している間、滴定剤が吐出されます。</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>プリセット値では、「吐出」ボタンを押すたびにその固定量が吐出されます。</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>ビュレット取付日</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>月、日、年のホイールを回してビュレットの取付日を設定し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>吐出量</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>「吐出」ボタンによる滴定剤の吐出方法を選択します: 連続またはプリセット値。</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>連続: 「吐出」ボタンを押している間、滴定剤が吐出されます。</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>プリセット値: テンキーでmL単位の容量を入力します。「吐出」ボタンを押すたびにその量が吐出されます。</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>測定読取モード</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>この画面には、電極のリアルタイム測定値が単位と温度とともに表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>「電極」ボタンで直接測定の電極設定が開きます。</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>「校正」ボタンで電極の校正を開始します。</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>「保存」ボタンで現在の測定値を直接測定ログに保存します。</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>「撹拌」ボタンを押すとスターラーのオン/オフを切り替え、長押しすると撹拌速度を設定できます。</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>直接測定の読取モードを選択します: pH、Redox、ISE。</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>14文字以内の電極名を入力します。</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>pHでは、分解能0.1、0.01、0.001と、校正に使う緩衝液グループ USA (1.68, 4.01, 7.00, 10.01, 12.46) または DIN (1.68, 4.01, 6.86, 9.18) を選択します。</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>ISEでは、イオン選択性電極のタイプを、Pyxen Scientific の電極、または汎用タイプ X-、X+、X-2、X+2 から選択し、次に有効桁数と結果の単位を選択します。</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>撹拌速度を選択します: 非常に低速、低速、中速（既定）、高速、非常に高速、撹拌なし。</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>保存する各測定にサンプルIDを付けるかどうか、手動入力か自動連番かを選択します。</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>サンプルID - 自動連番</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>キーボードで英数字10文字以内の接頭辞を入力します。滴定装置は「_001」から始まる連番を付けるので、サンプル名はたとえば「Sample_001」、「Sample_002」のようになります。「保存」ボタンを押して接頭辞を保持します。</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>サンプルID - 手動</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>キーボードでサンプルの識別子を入力します。識別子は結果とともに保存されます。「保存」ボタンを押して保持します。</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>メソッド作成</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>1～14文字のメソッド名を入力します。</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>必要に応じて1～14文字のパスワードを入力します。パスワード付きのメソッドは、パスワードを入力した後でのみ編集できます。</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>「キャンセル」ボタンは、メソッドを作成せずに画面を閉じます。</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>「保存」ボタンは名前とパスワードを保持します。</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>続いてメソッドの電極、滴定剤、滴定の設定を行います。</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>「次へ」ボタンを押してセットアップの次の部分に進みます。</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>セットアップの最後に「メソッド保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>滴定装置はメソッドが保存されたことを確認し、メソッドはメソッドセクションに一覧表示されます。</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISEタイプ</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>使用するイオン選択性電極を Pyxen Scientific の電極から選択します。滴定装置は測定するイオンとその電荷を認識します。</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>その他の電極では汎用タイプを選択します: 電荷-1のイオンはX-、電荷+1のイオンはX+。</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接測定単位</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>イオン選択性測定の濃度を表示する単位（M、mM、mg/L、ppmなど）を選択します。</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剤名</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>登録済みの滴定剤リストから滴定剤を選択するか、「ユーザー定義」を選択して英数字14文字以内の名前を入力します。</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>滴定剤の標定に使う標準物質を登録済みの標準物質リストから選択するか、「ユーザー定義」を選択して英数字14文字以内の名前を入力します。</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>撹拌速度</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>撹拌速度は、サンプルと電極に基づいて滴定を最適化するように設定します。理想的な撹拌速度では、大きな渦や多量の気泡、電極性能やサンプルの完全性に影響する飛散を生じさせずに、サンプル溶液を最も効率よく混合できます。ほとんどのサンプルには中速が適しています。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>pH校正（校正液標準値の保存画面）</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>校正標準液のその温度でのpH値（0.00～14.00）をテンキーで入力し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>pH校正（校正ポイント成功画面）</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>校正ポイントが記録されました。次の緩衝液で校正するには「次へ」ボタンを、校正を終了するには「完了」ボタンを押します。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>pH校正（校正結果画面）</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>この画面には校正結果として電極のスロープとオフセットが表示されます。校正を使用するには「承認」ボタンを押します。校正は校正ログに保存されます。</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>校正サマリー</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>校正サマリーには、電極、使用した標準液とその測定値、校正のスロープとオフセットが表示されます。「印刷」ボタンで印刷、「戻る」ボタンで戻ります。</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>pH校正（強制承認画面）</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>pH校正中、滴定装置はpH電極が安定したことを表示します。滴定装置に設定された安定条件を無視するオプションがあります。「強制承認」ボタンを押すと、安定条件に達する前の電極の状態を受け入れ、pH緩衝液の値の編集または承認に進みます。</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>pH校正（編集と承認）</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>滴定剤標定の事前確認</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>電極、滴定剤、標準物質がセットされていることを確認し、「開始」ボタンを押して最初の標定サイクルを開始します。</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>サイクル画面</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>画面上部にはメソッド名とサイクルの状態が表示されます。</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>グラフには記録中の滴定曲線が、現在のpHまたはmVと吐出された滴定剤の容量とともに表示されます。</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>完了したサイクルの結果は右側に一覧表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>「サイクル停止」ボタンは実行中のサイクルを停止します。</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>「スターラー」ボタンを押すとスターラーのオン/オフを切り替え、長押しすると撹拌速度を設定できます。</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>サイクルが完了したら、「サイクル実行」または「次のサイクルを実行」ボタンを押して次のサイクルを開始するか、「完了」ボタンを押してサマリーに進みます。</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>標定サマリー</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>結果表には、サイクルごとにサイクル番号、サンプルID、結果、終点容量、初期pHが表示されます。</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>含まれるサイクルの平均とRSDは表の最後に表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>「印刷」ボタンはサマリーを印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>「次へ」ボタンは標定を承認し、その結果を滴定剤濃度として使用します。</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>「戻る」ボタンで戻って標定を繰り返します。</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>滴定サマリー</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>滴定結果は滴定ログに自動的に保存されます。</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>結果表には、サイクルごとにサイクル番号、サンプルID、結果、終点容量が表示されます。</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>含まれるサイクルの平均とRSDは表の下に表示されます。</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>表をドラッグするかスクロールバーを使ってすべてのサイクルを表示します。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>「印刷」ボタンは滴定サマリーを結果とともに印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>「滴定を繰り返す」ボタンは同じメソッドで滴定を再度実行します。</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定ログ</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>滴定ログには、各5サイクルまでの滴定を最大100件、各サイクルの生データとともに保存できます。</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>リストには保存された滴定が新しい順に表示されます。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>リストの各行には、滴定の番号、メソッド名、日時が表示されます。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>行を押すとその滴定の詳細が表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>「エクスポート」ボタンは選択した滴定をUSBメモリに保存し、「印刷」ボタンは印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>「ゴミ箱」ボタンは、ユーザーの確認後に選択した滴定を削除します。</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剤ログ</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>滴定剤ログには、各5サイクルまでの標定を最大100件保存できます。</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>各サイクルの生データは標定とともに保存されます。</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>リストには保存された標定が新しい順に表示されます。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>リストの各行には、標定の番号、滴定剤名、日時が表示されます。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>行を押すとその標定の詳細が表示されます。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>「エクスポート」ボタンは、選択した標定をUSBメモリに保存します。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>「印刷」ボタンは、選択した標定を印刷します。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>「ゴミ箱」ボタンは、ユーザーの確認後に選択した標定を削除します。</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>ISE校正</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>この画面には、標準液の濃度、mV測定値、温度とその取得元（手動値はMAN、温度プローブはATC）、状態（安定化中または準備完了）が表示されます。</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>電極が安定条件に達する前に測定値を受け入れるには「強制承認」ボタンを押します。</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Redox校正</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Redox電極を標準液に入れ、その既知の電位を-2000.0～+2000.0 mVの範囲でmV単位で入力します。滴定装置は測定値との差を相対mVオフセットとして記録します。「保存」ボタンを押して終了します。</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DEは、1回の添加ごとに求める電極応答の変化(mV)です。テンキーで入力欄に値を入力し、「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVminは、1回の添加で加える滴定剤の最小容量(mL)です。  テンキーで入力欄に値を入力します。  「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmaxは、1回の添加で加える滴定剤の最大容量(mL)です。  テンキーで入力欄に値を入力します。  「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>安定条件 dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dtは電極のドリフト(mV/分)で、これを下回ると測定値が安定とみなされます。  テンキーで入力欄に値を入力します。  「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最小応答時間 tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tminは、添加後に測定値を取得するまで滴定装置が待機する最短時間(秒)です。  テンキーで入力欄に値を入力します。  「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最大応答時間 tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmaxは、添加後に安定した測定値を待つ最長時間(秒)です。  テンキーで入力欄に値を入力します。  「保存」ボタンを押してユーザー定義画面に戻ります。 </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>しきい値は、滴定曲線のピークが当量点として検出されるために必要な dE/dV の最小絶対値(mV/mL)です。テンキーで値を入力し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反応比</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>試薬反応比は、逆滴定で加えた試薬1モルと反応する分析対象物質のモル数です。テンキーで比を入力し、「保存」ボタンを押します。</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>校正期限</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>電極タイプごとに、校正期限を知らせるまでの間隔を時間単位で入力します。0を入力するとリマインダーはオフになります。</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剤反応比</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剤濃度</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>既知添加用滴定剤の濃度を入力し、単位を選択します: M、mM、mg/L。</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>mg/L単位の濃度では、滴定剤の分子量(g/mol)も必要です。表示される行に入力してください。</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - 滴定設定</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>行を押して多重既知添加(MKA)のパラメータを編集します。すべてのパラメータを設定したら「次へ」ボタンを押します。</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>最初の行には既知添加に使う滴定剤が表示されます。</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>総溶液量は、サンプルにイオン強度調整剤(ISA)を加えた容量(mL)です。</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>たとえば、50.00 mLのサンプルに2.00 mLのISAを加えると、総溶液量は52.00 mLになります。</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>ブランク濃度要否</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>ブランクの濃度が必要かどうかを選択します。  「はい」は結果からブランク濃度を差し引きます。  「いいえ」は測定した結果をそのまま使います。</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>これはサイドバーです。UIの他のすべての要素にここからアクセスします</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>ここに装置名が表示されます</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>ここに現在の時刻と日付が表示されます</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>このラベルは現在の内容の名前を示します</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>この領域にアプリケーションのメインコンテンツが表示されます</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>メニュー、測定値表示、グラフ、サマリー表などの要素が含まれます</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>ユーザーはほとんどの時間この領域でアプリケーションを操作します</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剤濃度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>無効な値です。0.00001 - 10,000の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剤ログ</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剤分子量</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>無効な値です。0.01 - 100,000の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>滴定剤設定 | 2/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 新しい設定で保存されました。</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>次へ: 滴定設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>滴定剤の標定</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>ユーザー定義の滴定剤名</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剤名</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>滴定剤名は必須です</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剤ID</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>無効な名前です。英数字14文字以内で入力してください</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>公称濃度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>無効な値です。  0.0001 - 100.0の範囲で、小数点以下4桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>無効な値です。  0.1 - 100000.0の範囲で、小数点以下4桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>0.00 - 14.00の範囲のpH値を入力してください</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>- 2000.0 - +2000.0 mVの範囲のmV値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
 0.0001 - 100.0、小数点以下4桁まで。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>ユーザー定義の標準物質名</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>無効な名前です。英数字14文字以内で
入力してください。</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>固定標準物質容量</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>固定標準物質重量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
0.00001 - 1000.0、小数点以下5桁まで。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>標準物質の分子量</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>無効な値です。  0.01 - 100,000の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>標準物質純度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>無効な値です。0.01 - 100.00の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.0001 - 100.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>無効な値です。  0.1 - 100000.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剤事前添加量</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>無効な値です。0 - ビュレット容量の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剤最大総量</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>無効な値です。0 - 100の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>事前撹拌時間</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>無効な値です。0 - 10,000の範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>サイクルNo. 1 | 実行中</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>サイクル停止</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>サイクルNo. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 実行中</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | 完了</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1回目のサイクル</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2回目のサイクル</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3回目のサイクル</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>回目のサイクル</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>実行 </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>1回目のサイクルを実行</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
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
        <translation>容量</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>滴定剤の標定</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>容量</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>新規滴定を開始</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>滴定実行</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>前回の滴定を繰り返す</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>保存済みメソッドを使用</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剤</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>前回の滴定</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校正済み</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>標定済み</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>新規滴定のセットアップ手順</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>滴定の設定は3ステップです</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>電極設定</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>滴定剤設定</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>滴定設定</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>セットアップ開始</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>滴定剤設定 | 2/3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 新しい設定で保存されました。</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>次へ: 滴定設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>滴定剤の標定</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>メソッド保存</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>これをメソッドとして保存しますか？</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>メソッドとして保存しても滴定は実行できます。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>はい、メソッド保存</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>メソッド保存</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>メソッド名を空にできません</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効なパスワードです。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>このメソッド名は使用済みです</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>メソッド保存</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>メソッドは次の名前で
保存されました</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>メソッドは次の名前で
保存されました</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>センサー校正</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>センサーを校正
しますか？</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>センサーの校正を推奨します。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>センサー校正</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>電極を最初の緩衝液に入れ、下の校正アイコンを押してください。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>センサーを校正しました。</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>滴定剤を標定しますか</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>滴定剤の標定を推奨します。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>滴定剤の標定</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>滴定剤を標定
しますか？</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>滴定剤の標定を推奨します。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>滴定剤の標定 | 事前確認</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>滴定剤の標定ボタンを押す前に、電極がサンプル溶液に入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>標定</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>滴定剤標定済み</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>滴定剤を標定しました。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH滴定 | 事前確認</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>下の滴定開始ボタンを押す前に、
電極がサンプル溶液に入っている
ことを確認してください。</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>滴定開始 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>ブランク測定</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>滴定サマリー</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>タイプ: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>メソッド 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>滴定剤名, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>センサー名</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>採用</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>平均結果 (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>滴定を繰り返す</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>メソッド</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>パスワード入力</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>このメソッドはパスワードで保護されています。変更するにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>名前の編集 | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>メソッド名を空にできません</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>無効な名前です。英数字14文字以内で  入力してください。</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>パスワードと確認用パスワードが一致しません</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効なパスワードです。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>この名前は使用済みです</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>メソッド保存</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>メソッドは次の名前で
保存されました - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>パスワードを削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>メソッド 1 - Mayo は新しい設定で保存されました。</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>メソッド削除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>メソッドを削除できませんでした。</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>メソッド削除</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>メソッドを削除しました</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>このメソッドを削除しますか？</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>メソッド 01 - Mayo | 事前確認</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>下の滴定開始ボタンを押す前に、
電極がサンプル溶液に入っている
ことを確認してください。</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>ブランク測定</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>滴定開始</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>標定</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>メソッドのクイックビュー</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>メソッド編集</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>メソッドを使用</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USBメモリを検出</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>メソッド入りUSBを検出。インストールしますか？</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>メソッドは次の画面で選択できます。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USBメモリを検出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>転送が完了するまでUSBメモリを取り外さないでください。この処理には約2分かかります。</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>メソッドを表示</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>メソッドがインストールされました。</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>USBメモリを取り外せます</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>データマネージャーがありません</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>先に滴定または標定を選択してください</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>メソッドの最大滴定剤量が設定されていません</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>メソッドに終点がありません</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>ビュレットのサイズが設定されていません</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>秤量サンプルの密度は 0 より大きくしてください</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>メソッドのサンプル量が設定されていません</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>吐出量は 0 mL より大きくしてください</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>ビュレットとプローブのコントローラーが応答しません。</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>滴定ログ</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>逆滴定</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>アンモニア (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>アンモニウム (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>臭化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>カドミウム (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>カルシウム (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二酸化炭素 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>塩化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>塩素 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>銅 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>シアン化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>フッ化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>フルオロホウ酸 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>ヨウ化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>鉛 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>カリウム (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>銀 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>ナトリウム (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>界面活性剤</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>チオシアン酸 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1価陰イオン (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1価陽イオン (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2価陰イオン (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2価陽イオン (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>0.00 - 14.00の範囲のpH値を入力してください</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>-2000.0 - +2000.0 mVの範囲のmV値を入力してください。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>第1終点</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>第2終点</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>第3終点</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>ブランク要否</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>無効な値です。  0.00000 - 1000の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>ブランク濃度要否</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>手入力</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>無効な値です。0.0001 - 1000の範囲で、小数点以下4桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消費量 mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>反応比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
 0.0001 - 100.0、小数点以下4桁まで。</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
 0.00001 - 1000.0、小数点以下5桁まで。</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剤反応比</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>手動計算</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>無効な値です。  0.001 - 10,000の範囲で、小数点以下3桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>試薬の分子量</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>無効な値です。  0.01 - 100,000の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>試薬純度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>無効な値です。0.01 - 100.00の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>固定試薬重量</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
0.00001 - 1000.0、小数点以下5桁まで。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>試薬容量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>無効な値です。0.00001 - 1000.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>無効な値です。  0.0001 - 100.0の範囲で、小数点以下4桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>サンプル分子量</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>無効な値です。  0.01 - 100,000の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>サンプル量</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>固定サンプル重量</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
0.00001 - 1000.0、小数点以下5桁まで。</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>固定サンプル容量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>分量No.</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>分量</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>無効な値です。次の範囲で入力してください:
0.001 - 1000.0、小数点以下3桁まで。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>サンプル密度</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>無効な値です。0.001 - 100.0の範囲で、
小数点以下3桁まで入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剤事前添加量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>無効な値です。0 - ビュレット容量の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剤最大総量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>無効な値です。0 - 100の範囲で、小数点以下2桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>事前撹拌時間</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>無効な値です。0 - 10,000の範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>サンプルID - 手動</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>サンプルID - 自動連番</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>サンプルIDを空にできません</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>特殊文字は使用できません</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>無効な名前です。英数字10文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>無効な名前です。英数字14文字以内で入力してください。</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>サンプルID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>滴定設定 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> サンプル分子量の値を空にできません！</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> サンプル量の値を空にできません！</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> サンプル密度の値を空にできません！</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 新しい設定で保存されました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>メソッド作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>滴定実行</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>滴定設定 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> 反応比の値を空にできません！</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> サンプル重量の値を空にできません！</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> サンプル量の値を空にできません！</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> サンプル密度の値を空にできません！</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>メソッド作成</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>メソッド更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 新しい設定で保存されました。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>次へ: 設定を保存</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>滴定サマリー</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>MKA繰り返し</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>滴定を繰り返す</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>メソッドは次の名前で
保存されました</translation>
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
        <translation>総溶液量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>無効な値です。1 - 10000の範囲で、小数点以下3桁までの値を入力してください。</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>当量点</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>プリセット終点</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>固定重量</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>可変重量</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>固定容量</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>可変容量</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>慎重</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常に低速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常に高速</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>撹拌なし</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>逆滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可変</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>手動計算</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>手動容量</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>手動重量</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>逆滴定ブランク</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>自動連番</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（重量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消費量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消費量 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>アンモニア (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>アンモニウム (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>臭化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>カドミウム (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>カルシウム (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二酸化炭素 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>塩化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>塩素 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>銅 (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>シアン化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>フッ化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>フルオロホウ酸 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>ヨウ化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>鉛 (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>カリウム (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>銀 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>ナトリウム (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>硫化物 (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>界面活性剤</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>チオシアン酸 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1価陰イオン (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1価陽イオン (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>2価陰イオン (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>2価陽イオン (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>塩化ナトリウム (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USBメモリを検出</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>メソッド入りUSBを検出。インストールしますか？</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>メソッドは次の画面で選択できます。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>提供されません：</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>無効な値です。0.1 - 100.0の範囲で、小数点以下1桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>最小添加量</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>無効な値です。  0.001 - 10.000の範囲で、小数点以下3桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>最大添加量</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>安定条件 dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>無効な値です。0.1 - 200.0の範囲で、小数点以下1桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最小応答時間 tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>無効な値です。1 - 150の範囲の整数を入力してください。</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最大応答時間 tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>無効な値です。1 - 15000の範囲の整数を入力してください。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>無効な値です。1 - 20000の範囲の整数を入力してください。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>ユーザー定義プロセス制御</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>保存して実行</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>無効な値です。0.00001 - 1000.0の範囲で、小数点以下5桁までの値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>値を入力してください</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>値は0より大きくしてください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>可変重量</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>値を入力してください</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>標準物質</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>標準物質</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>QMLバージョン</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>コアバージョン</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>MSPバージョン</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>全レポートを作成</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>タップして続行</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>セットアップ開始</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>テキスト入力</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>メソッドは拒否されました</translation>
    </message>
</context>
</TS>
