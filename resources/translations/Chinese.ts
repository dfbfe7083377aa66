<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>测量已保存</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>您的测量已保存</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>滴定管</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>加液</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>冲洗</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>滴定管规格</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>滴定管规格已更改</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>滴定管新规格已保存。</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>冲洗次数</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>加液体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>冲洗已停止：滴定管和探头控制器已重启。</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>加液已停止：滴定管和探头控制器已重启。</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>补液已停止：滴定管和探头控制器已重启。</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>滴定管安装日期</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>保存日期</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>加液失败：滴定管拒绝了该操作（%1）。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>冲洗失败：滴定管拒绝了该操作（%1）。</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>补液失败：滴定管拒绝了该操作（%1）。</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>补液失败：滴定管未报告其装液位置。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>冲洗失败：滴定管未报告其装液位置。</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>滴定无法开始：滴定管未报告其装液位置。</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>返回装液位置失败：滴定管未报告其装液位置。</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>加液失败：滴定管未报告加液正在进行。</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>冲洗失败：滴定管未报告冲程正在进行。</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>返回装液位置失败：滴定管拒绝了该操作（%1）。</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>停止失败：滴定管未报告已停止。</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>加液体积</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>请输入最多
2位小数的值。</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>预设值必须小于
滴定管最大体积</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>预设值</translation>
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
        <translation>滴定管安装日期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>保存日期</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>安装日期已保存</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>滴定管安装日期已保存。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>校准电极</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>冲洗电极，将其放入
校准溶液中，然后点击
“开始”按钮。</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>按下方的开始校准按钮前，
请确认电极已浸入
校准溶液中。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>强制接受</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>搅拌器与显示不符：滴定管和探头控制器未接受其转速。</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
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
        <translation>校准 pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>校准 RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>校准 </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>校准点成功！</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>点击“下一步”
用另一种溶液校准</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>点击“完成”结束
此模块的校准</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>无法保存校准。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>屏幕校准</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>如果显示似乎未对齐，可使用屏幕校准功能重新对齐。</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>点击“开始校准”按钮开始。</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>校准结果</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>无法保存斜率。</translation>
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
        <translation>校准结果斜率</translation>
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
        <translation>校准溶液标准值</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>值不能为空。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>校准溶液标准值</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>请输入 pH 值，范围 </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>请输入值，范围 </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>传感器已校准</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>传感器校准成功</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>校准汇总</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>平均斜率</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>校准点</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>校准值</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 值</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>温度 °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>分段斜率</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>类型: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>电极名称: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>ISE 类型: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.0001 - 100.0 之间的值，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.1 - 100000.0 之间的值，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>未知版本</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>平均斜率 %1%</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>日期显示</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>保存日期</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>确认删除数据</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>无法删除日志。未删除任何内容。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>确定要删除整个日志吗？此操作无法撤消。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>您的方法已删除</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>U 盘</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>恢复出厂设置将
清除所有设置、删除所有已保存的
方法和日志中的所有数据。
此操作无法撤消。
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>不删除方法</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>无法保留方法。未清除任何内容。</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>无法重启应用程序。请关闭仪器后重新开机。</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>正在恢复出厂设置...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>恢复出厂设置完成！</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>所有设置和数据已清除。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>校准到期提醒</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>请输入 1 - 9999 小时的校准到期时间</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>pH 校准到期</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Redox 校准到期</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>ISE 校准到期</translation>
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
        <translation>维护到期</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 个月</translation>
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
        <translation>自检</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>说明为何运行自检及检测内容。自检将检查仪器的传感器和滴定管驱动。</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>点击开始按钮开始自检</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>正在自检...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>传感器 - 正常...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>自检完成！</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>未检测到错误。</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>此处列出检测到的错误和正常项目。传感器、搅拌器和滴定管响应正常。</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>重新测试</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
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
        <translation>直接测量日志</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>pH 值</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>斜率值</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Redox 值</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>偏移值</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 值</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>校准时间</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品 ID</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>显示亮度</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>显示屏保持原亮度：滴定管和探头控制器未接受此亮度。</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>子菜单项</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>选择器</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>缓冲液组</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有效数字</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接测量单位</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剂编号</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>浓度输入模式</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>标称浓度</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>终点数</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>标准物量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剂预加液体积</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>滴定剂最大体积</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>标定过程控制</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>搅拌速度</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>标准物纯度</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>浓度值</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定技术</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定类型</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>需要空白</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反应比</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定过程控制</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>试剂量</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>试剂体积</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>试剂纯度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>试剂质量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>样品密度</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA 过程控制</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>自动递增前缀</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>固定空白值</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>手动输入空白值</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>需要空白浓度</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA 自定义过程控制</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>恒定增量</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>测量稳定性</translation>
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
        <translation>精度等级</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>读数模式</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>等当点</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>预设终点</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>固定质量</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>可变质量</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>固定体积</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>可变体积</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>不搅拌</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>抗坏血酸</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>返滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可变</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>手动计算</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>手动体积</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>手动质量</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>返滴定空白</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>自动递增</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（质量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消耗量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消耗量 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>氨 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>铵 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>溴化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>镉 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>钙 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二氧化碳 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>氯化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>氯 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>铜 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>氰化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>氟化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>氟硼酸盐 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>碘化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>铅 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸盐 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>钾 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>银 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>钠 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>表面活性剂</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>硫氰酸盐 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>一价阴离子 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>一价阳离子 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>二价阴离子 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>二价阳离子 (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>钙 (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>氯化钠 (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>日期显示</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>显示亮度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>温度输入</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>摩尔</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>滴定剂名称和浓度</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>份量</translation>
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
        <translation>日期显示</translation>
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
        <translation>屏幕保护</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>屏幕灵敏度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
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
        <translation>测量已保存</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>循环已停止</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>安装日期已保存</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>滴定管规格已更改</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>方法已保存</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>方法已删除</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>校准已停止</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>此次校准未保存任何内容。请重新开始。</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>校准已停止：滴定管和探头控制器已重启。</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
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
        <translation>设置电极 | 1/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 已按新设置保存。</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>下一步：设置滴定剂</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>校准电极</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>导出已完成！</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>现在可以拔出 U 盘。</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>设置起始日期</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>设置截止日期</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>导出日期范围</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>滴定日志</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剂日志</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接测量日志</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>所有日志</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>数据集</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>没有可导出的方法</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>U 盘中没有导入文件</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>没有可导入的方法</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>导出过程已完成</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>导入过程已完成</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>USB 设备未连接</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>滴定报告已生成</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>斜率超出范围</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>校准报告打印完成</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>标定报告已生成</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>测量报告打印完成</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>打印机未连接</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>滴定报告打印完成</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>标定报告打印完成</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>报告打印完成</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>校准报告已生成</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>测量报告已生成</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>方法已导出到 U 盘</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>方法报告打印完成</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>截屏已保存到 U 盘</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>截屏无法保存到 U 盘</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>无法安装方法</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>没有要导出的方法</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>简短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定日志</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>标定日志</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>直接测量日志</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>无法开始导出：未显示任何日志条目。</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>传输完成前请勿拔出 U 盘。此过程约需 2 分钟。</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> 剩余</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>软件更新中</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>软件更新期间请勿关闭滴定仪。</translation>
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
        <translation>未选择方法</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>安装所选</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>最多选择 %n 个方法进行安装</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>方法库已满：请删除一个方法，为 U 盘上的方法腾出空间。</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>方法库已满</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>已安装 %n 个方法</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>未安装任何方法</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 已存为 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>另有 %n 个使用新名称</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>传输完成前请勿拔出 U 盘。此过程约需 2 分钟。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>现在可以拔出 U 盘。</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>查看方法</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>安装未完成</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>未安装，方法库已满：</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>未安装，无法保存：</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>未安装，已无法从 U 盘读取</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>支架杆</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>插座</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>底部视图</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>螺丝</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>支架臂</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>滴定管</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>已就位</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>盖板</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>试剂瓶架</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>试剂瓶</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>分液器</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>阀块</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>后面板</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>仪器名称为必填项</translation>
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
        <translation>图像按钮</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>子菜单项</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>滴定管和探头控制器无响应。显示的读数不是当前值。</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>滴定管和探头控制器无响应。</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>数据日志</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定日志</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剂日志</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>测量日志</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>浓度</translation>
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
        <translation>打印日志</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>导出方式</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>打印方式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>数据集</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 天</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>至序号</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>简短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>详细</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>恒定增量</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>无效值。请输入 0.1 - 999.9 之间的值，最多 1 位小数。</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>测量稳定性</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/分钟</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>无效值。请输入 0.1 - 99.9 之间的值，最多 1 位小数。</translation>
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
        <translation>无效值。请输入 1 - 150 之间的整数。</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>无效值。请输入 1 - 15000 之间的整数。</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>无效值。  请输入 0.001 - 10.000 之间的值，最多 3 位小数。</translation>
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
        <translation>无法保存结果。保留显示的值。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剂</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>浓度结果</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>精度等级</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>循环数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均浓度</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA 自定义过程控制</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>恒定增量</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>测量稳定性</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最短响应时间 tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最长响应时间 tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>最小加液量</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>最大加液量</translation>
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
        <translation>样品编号不能为空</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>手动样品编号</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>直接测量日志</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>测量 </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV 超量程</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>上次校准</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>测量继续进行：滴定管和探头控制器已重启。</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>搅拌器与显示不符：滴定管和探头控制器未接受其转速。</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>菜单项</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>请校准 </translation>
    </message>
</context>
<context>
    <name>MethodBackup</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation>大于 %1 KB</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>不是方法文件</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>无方法</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>一个U盘超过 %n 个方法</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>另有 %n 个文件被拒绝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n 个文件未读取（最多 %1 个）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n 个条目未读取：链接或无法读取的名称</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>新方法</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName：双向控制字符</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword：本仪器不写入的摘要</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword：密码页面不接受的密码</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword：不是文本</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>方法行：%1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>方法 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>一个文件中超过 %n 个方法</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | 预检查</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>设置滴定剂 | 2/3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>搅拌速度</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接测量单位</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>不搅拌</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>氨 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>铵 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>溴化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>镉 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>钙 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二氧化碳 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>氯化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>氯 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>铜 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>氰化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>氟化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>氟硼酸盐 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>碘化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>铅 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸盐 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>钾 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>银 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>钠 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>表面活性剂</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>硫氰酸盐 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>一价阴离子 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>一价阳离子 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>二价阴离子 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>二价阳离子 (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>摩尔</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>钙 (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>氯化钠 (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>抗坏血酸</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（质量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消耗量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消耗量 mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>数据日志</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>没有可显示的数据</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>强烈建议标定滴定剂以获得准确读数。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>无终点</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>此方法受密码保护。请输入密码以进行更改。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>用户名无效</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>是，注销</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>正在重启应用程序...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>方法日志已满，无法保存新方法。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>未找到记录</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>报告创建</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>报告已移动</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USB 未就绪</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>报告导出完成</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>报告打印完成</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>报告打印失败</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>关机将关闭显示屏、压缩机等。确定要关机吗？请在下方输入 yes</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH 滴定 | 预检查</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>开始滴定</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Redox 滴定 | 预检查</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>MKA 滴定 | 预检查</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>开始 MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>ISE 滴定 | 预检查</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>按下方的开始滴定按钮前，
请确认电极已浸入
样品溶液中。</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>按下方的开始滴定按钮前，请确认电极已浸入样品溶液中。</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>按下方的开始滴定按钮前，请确认电极已浸入样品溶液中。</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>空白滴定</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>标定</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>精度等级</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>无效值。  请输入 0.1 - 20 之间的值，最多 1 位小数。</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>取消%1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>循环号 </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>浓度 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>斜率 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>体积 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>浓度 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>体积 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>浓度 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>体积 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>不是单个值</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>控制字符</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>孤立的 UTF-16 代理项</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>不是日期时间</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>不是整数</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>超过 %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>校准值</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 值</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>温度 °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>报告：方法结果</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>报告：滴定结果</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>报告：标定结果</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>分析结果：</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>结果汇总</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Pyxen Line Q5 系列滴定仪</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>没有新软件。</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>更新系统</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>正在检查 U 盘...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>重启并更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>正在开始导出报告</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>过程已完成</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>过程失败</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>需要重启以执行升级。</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>更新被拒绝：签名无效。</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>有新固件可用！</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>有新应用可用！</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>正在更新系统</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>正在更新应用：复制中...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>正在更新应用：重新启动中...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>正在更新固件：启动中...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>正在更新固件：擦除中...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>正在更新固件：编程中...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>固件更新成功！</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>正在更新固件：重启中</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>系统更新已完成</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>系统更新失败！</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>有系统更新可用</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>正在重启系统</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>系统更新失败</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>更新被拒绝：文件大于 256 MB。</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>更新被拒绝：可用空间不足，无法更新。</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>安装失败：保留当前版本。</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>固件更新失败。</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>报告导出失败：U 盘已满。</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>报告导出被拒绝：U 盘上的链接指向 U 盘之外。</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>报告导出失败：无法写入 U 盘。</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>方法导出失败：U 盘已满。</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>方法导出被拒绝：U 盘上的链接指向 U 盘之外。</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>方法导出失败：无法写入 U 盘。</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>数据库复制失败：U 盘已满。</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>数据库复制被拒绝：U 盘上的链接指向 U 盘之外。</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>数据库复制失败：无法写入 U 盘。</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>未读取方法：U 盘上的链接指向 U 盘之外。</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>未读取方法：无法挂载 U 盘。</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>未读取方法：U 盘上的链接形成循环。</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>报告导出被拒绝：U 盘上的链接形成循环。</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>方法导出被拒绝：U 盘上的链接形成循环。</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>数据库复制被拒绝：U 盘上的链接形成循环。</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>方法报告失败：U 盘已满。</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>方法报告被拒绝：U 盘上的链接指向 U 盘之外。</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>方法报告失败：无法写入 U 盘。</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>方法报告被拒绝：U 盘上的链接形成循环。</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>更新失败：无法从 U 盘复制文件。</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>更新被拒绝：U 盘仍在使用中。</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>请访问</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>下载滴定仪软件更新，获取最新功能和特性。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation>屏幕保护</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>屏幕灵敏度</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>导出所选</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>打印所选</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>请至少选择一个要打印的方法</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>请至少选择一个要导出的方法</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>未选择方法</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>导出方法</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>打印方法</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24 小时制</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>份量</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.0001 - 100.0 之间的值，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.1 - 100000.0 之间的值，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>文件和信息</translation>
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
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>请插入包含要上传的配置文件的 U 盘。</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>请插入用于导出文件的 U 盘。</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>应用版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>文件和信息</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>滴定管安装日期</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>软件版本</translation>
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
        <translation>滴定循环完成</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>滴定剂最大体积</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>数据日志已满</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>校准到期</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>维护到期</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>设置 | 第 1 步，共 13 步</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>设置 | 第 2 步，共 13 步</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>设置日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>设置 | 第 3 步，共 13 步</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>设置日期显示格式</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>设置 | 第 4 步，共 13 步</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>设置 | 第 5 步，共 13 步</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>设置温度单位</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>设置 | 第 6 步，共 13 步</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>设置仪器名称</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>名称无效。请输入最多 14 个字母
或数字。</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>仪器名称为必填项</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>设置 | 第 7 步，共 13 步</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. 安装电极支架杆</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>设置 | 第 13 步，共 13 步</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>设置完成！请点击“完成”按钮开始使用本仪器。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>设置完成！</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>现在可以开始第一次滴定。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>步骤号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>设置 | 第 13 步，共 13 步</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>选择滴定管规格</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>滴定管规格</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>设置 | 第 12 步，共 13 步</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>保存日期</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>设置 | 第 8 步，共 13 步</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. 调整电极支架头并插入电极</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>设置 | 第 9 步，共 13 步</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. 安装滴定管和盖子</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>设置 | 第 10 步，共 13 步</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. 连接试剂瓶支架</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>设置 | 第 11 步，共 13 步</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. 将彩色编码管连接到阀
 端口和各部件。</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>设置 | 第 12 步，共 13 步</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. 将电极和电源连接到
 标有标签的输入端</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>标定汇总</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>无法保存结果。保留显示的值。</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>没有循环计入平均值。保留滴定剂浓度。</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>无法保存滴定剂浓度。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剂</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准物</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>浓度结果 (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>终点(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>循环数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均浓度</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>开始设置</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>循环号 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> 运行中</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>停止循环</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>循环号 </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 运行中</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | 已停止</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>标定滴定剂</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>标定滴定剂 | 已停止</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1号循环</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2号循环</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3号循环</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>号循环</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>运行 </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>正在取消滴定</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>确定要取消滴定吗？当前循环将不会保存</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>正在取消标定</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>确定要取消标定吗？当前循环将不会保存</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>循环已停止</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>循环已停止，数据未保存。</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>体积(mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>估计浓度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>运行1号循环</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>标定已停止：滴定管和探头控制器已重启。</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>滴定已停止：滴定管和探头控制器已重启。</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>滴定管不在装液位置</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>搅拌器与显示不符：滴定管和探头控制器未接受其转速。</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>平均空白(mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>空白值(mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>浓度结果</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>无法保存结果。保留显示的值。</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>无法保存空白值。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剂</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>试剂</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>初始 pH</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>初始 mV</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>结果号</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>终点(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>循环数</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>平均浓度</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>空白运行</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>返滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>温度设定值</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>设定值</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>校准值</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>编辑名称 | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>完成编辑</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>编辑名称和密码</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>编辑电极</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>编辑滴定剂</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>编辑滴定</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>复制方法</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>删除方法</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>编辑方法 | 方法 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>编辑名称和密码</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>编辑传感器</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>编辑滴定剂</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>编辑滴定</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>删除方法</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>完成编辑</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>温度输入</translation>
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
        <translation>当前温度</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>ATC 探头校准</translation>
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
        <translation>无效值。请输入以下范围内的值</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>无效值。请输入 32.0 - 192.0 °F 之间的值。</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>温度输入</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>手动 (MAN) 温度输入</translation>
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
        <translation>温度单位</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>保存时间</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>关于此屏幕</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>按“接受”按钮接受显示的 pH 缓冲液值，或按“编辑”按钮输入正确的标准 pH 值。</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>汇总的标题显示方法名称、滴定剂、运行日期和时间以及所用的样品编号。</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>每个循环都有一个计入勾选标记。只有勾选的循环用于计算平均值和相对标准偏差 (RSD)。按勾选标记可计入或排除该循环。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>“导出”按钮将汇总保存到插入滴定仪的 U 盘。</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>在直接滴定中，反应比是与 1 摩尔滴定剂反应的样品中被测物的摩尔数。使用数字键盘在输入框中输入该比值，然后按“保存”按钮返回上一屏幕。</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>在返滴定中，反应比是与 1 摩尔滴定剂反应的过量试剂的摩尔数；试剂反应比是与 1 摩尔试剂反应的被测物的摩尔数。使用数字键盘输入比值，然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>主页屏幕可快速访问滴定仪的关键功能并显示重要信息。</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>主页屏幕根据当前状态和设置显示相应的按钮和信息，因此并非所有按钮都会显示。例如，首次设置滴定仪时，只显示“开始新滴定”按钮。</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>“开始新滴定”按钮进入设置新滴定的分步流程，包括设置电极、滴定剂和滴定参数。</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>“重复上次滴定”按钮直接进入滴定预检查屏幕。将使用最近一次的电极、滴定剂和滴定设置参数，以及电极校准和滴定剂标定结果（如适用）来计算样品滴定的结果。</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>“使用已存方法”按钮进入方法部分，用于创建、编辑或运行方法。</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>左侧导航区包含以下图标：返回、主页、常规设置、日志、方法、滴定管和直接测量。</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>“返回”图标在启用时返回上一个显示的屏幕。启用时为蓝色，未启用时为灰色。</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>“常规设置”图标进入常规设置部分。</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>“日志”图标进入日志部分：滴定、滴定剂、校准和直接测量。</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>“方法”图标进入方法部分。</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>“滴定管”图标进入滴定管设置和维护部分。</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>“直接测量”图标进入直接测量部分。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>未激活方法时，将显示“电极”按钮，用于进入未保存方法的电极设置部分。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>未激活方法时，“滴定剂”按钮进入未保存方法的滴定剂设置部分。</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>未激活方法时，“滴定”按钮进入未保存方法的滴定设置部分。</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>新滴定设置流程</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>“开始设置”按钮开始新滴定的分步设置。滴定仪依次引导用户完成电极设置、滴定剂设置和滴定设置；输入的参数作为当前未保存的方法保留，之后可保存为方法。</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>设置电极</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>滴定仪支持四种电极类型。pH 电极用于 pH 标度的酸碱滴定，Redox 电极用于以 mV 计的氧化还原滴定，ISE-Titration 电极用于以 mV 计的沉淀滴定和络合滴定，ISE-MKA 电极用于多次已知添加 (MKA) 测定。</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>按某一行可编辑其参数，如电极类型、电极名称或 pH 分辨率。设置好所有参数后，按“下一步”按钮继续设置滴定剂。</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>使用键盘输入最多 14 个字母或数字的电极名称。该名称显示在方法、日志和报告中。按“保存”按钮保留名称并返回电极设置。</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>设置滴定剂</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>滴定剂设置包括滴定剂名称、编号、浓度的输入方式和标定参数。按某一行编辑其参数，按“下一步”按钮继续设置滴定。</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>自定义滴定剂名称</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>输入预定义滴定剂列表中没有的滴定剂名称。名称最多 14 个字母或数字。按“保存”按钮保留名称并返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剂编号</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>滴定剂编号用于标识所用的滴定剂瓶或批次，例如批号。使用键盘输入最多 14 个字母或数字，然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>浓度输入模式</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>选择滴定剂浓度的给定方式。“标称”使用滴定剂瓶上标注的浓度，“标定”在样品滴定前通过滴定标准物来确定浓度。按选项即可选中并返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>标称浓度</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>使用数字键盘在输入框中输入供应商标注的滴定剂标称浓度，单位为 mol/L (M)。最多可输入 4 位小数。按“保存”按钮返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>标定反应比是与 1 摩尔滴定剂反应的标准物的摩尔数。使用数字键盘在输入框中输入比值，然后按“保存”按钮返回滴定剂设置。</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>自定义标准物名称</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>输入预定义标准物列表中没有的标准物名称。名称最多 14 个字母或数字。按“保存”按钮保留名称并返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>标准物量</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>选择每次标定循环中标准物量的给定方式：一次输入的固定质量 (g) 或固定体积 (mL)，或在每次循环开始时输入的可变量。</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>使用数字键盘在输入框中输入标准物的分子量，单位为 g/mol。用于将标准物的质量换算为摩尔数。按“保存”按钮返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>标准物纯度</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>使用数字键盘在输入框中输入证书上给出的标准物纯度（百分比）。按“保存”按钮返回滴定剂设置。</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剂预加液体积</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>滴定剂预加液体积在滴定开始前一次性加入样品，用于在已知终点较远时缩短滴定时间。使用数字键盘输入体积 (mL)；0 表示不预加液。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>滴定剂最大总体积是滴定仪在一次循环中加入的滴定剂最大体积 (mL)。若达到该体积仍未找到终点，循环结束。使用数字键盘输入体积，然后按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>预搅拌时间是在加入第一份滴定剂（首次加液）之前搅拌样品的时间，以整秒计。使用数字键盘输入 0 至 10000 之间的值，然后按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>设置滴定</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>按某一行可编辑滴定参数。第一行显示在滴定剂设置中选择的滴定剂。设置好所有参数后，按“下一步”按钮继续。</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>滴定技术：</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>等当点：滴定仪根据滴定曲线的形状找到终点，即每单位加入滴定剂体积下电极响应变化最快的点。</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>预设终点：当读数达到用户输入的 pH 或 mV 值时，滴定停止。</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>终点数：</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>用户最多可选择 2 个等当点和 3 个预设终点。</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>滴定类型：</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>直接滴定：向样品中加入滴定剂，直到被测物完全反应。</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>返滴定：向样品中加入已知过量的试剂，与被测物反应后剩余的试剂用滴定剂滴定。</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘输入达到每个预设终点时的 pH 或 mV 值，每个终点一个值。pH 值介于 0.00 和 14.00 之间，mV 值介于 -2000.0 和 +2000.0 mV 之间。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入标准溶液的浓度，单位为 mol/L (M)。最多可输入 5 位小数。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>需要空白</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>选择是否需要空白滴定。“否”不进行空白，“固定”扣除一次输入的空白体积，“可变”在滴定预检查屏幕上提供“空白滴定”按钮，以便在样品之前滴定空白。</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>选择计算和显示每次循环结果的单位，如浓度、百分比或单位体积的质量。后续的行（如样品量）随所选单位而变化。</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>结果单位(F*消耗量 mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>使用此单位时，结果为以 mmol 计的滴定剂消耗量乘以系数 F。F 是无量纲数；使用数字键盘输入，然后按“保存”按钮。F 为 1 时结果即为以 mmol 计的消耗量。</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>选择每次循环中样品量的给定方式：一次输入的固定质量或固定体积，或在每次循环开始时输入的可变量。</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>试剂量</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>选择返滴定中加入试剂量的给定方式：根据浓度和体积、根据质量，或以 mmol 手动计算。</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入试剂的浓度，单位为 mol/L (M)。最多可输入 4 位小数。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>试剂体积</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入加入每个样品的试剂体积 (mL)。最多可输入 5 位小数。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入试剂的分子量，单位为 g/mol。最多可输入 2 位小数。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>试剂纯度</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入试剂的纯度（百分比）。最多可输入 2 位小数。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>固定试剂质量</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>使用数字键盘在输入框中输入加入每个样品的试剂质量 (g)。按“保存”按钮返回。</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>校准电极</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>pH 电极或离子选择电极使用一至五种标准液进行校准。依次将电极放入每种标准液中，并按照屏幕上的说明操作。</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Redox 电极单点校准：滴定仪记录相对于已知电位标准液的相对 mV 偏移。</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>电极的最新校准会自动用于该电极的测量和滴定，每次校准都保存到校准日志中。</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>滴定预检查</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>当方法的空白为可变时，将显示“空白滴定”按钮。按下它可在样品之前滴定空白；其结果将从样品结果中扣除。</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>检查电极、滴定剂和样品是否就位，然后按“开始滴定”按钮开始第一次循环。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>“诊断”按钮进入滴定仪的诊断功能和恢复出厂设置。</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>“显示”按钮进入显示设置：亮度、仪器名称、日期、时间、语言和屏幕校准。</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>“文件和信息”按钮进入固件版本以及从 U 盘更新滴定仪。</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>“通知”按钮进入维护和校准提醒的设置。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>诊断功能检查滴定仪的各个部件。恢复出厂设置也从这里进入：按主设置菜单中的“诊断”按钮，然后按“恢复出厂设置”按钮。</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>恢复出厂设置将滴定仪恢复到出厂状态：删除所有设置、日志和数据。开始前滴定仪会要求确认。</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>保留方法的选项默认为开启。保持开启可在重置后保留已保存的方法，关闭则会一并删除方法。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>显示设置包括屏幕亮度、仪器名称、日期、时间、用户界面语言和屏幕校准。按某一行可更改其设置。</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>显示亮度</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>移动滑块或按箭头设置屏幕亮度。更改立即生效，关闭滴定仪后仍会保留。</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>使用键盘输入最多 14 个字母或数字的滴定仪名称。该名称显示在每个屏幕顶部和报告中。按“保存”按钮保留。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>转动月、日、年滚轮设置当前日期，然后按“保存”按钮。日期显示在每个屏幕顶部，并随每条日志记录保存。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>转动时、分滚轮设置当前时间，选择 12 或 24 小时制，然后按“保存”按钮。时间显示在每个屏幕顶部，并随每条日志记录保存。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>从列表中选择用户界面语言。所有屏幕立即切换为所选语言。</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>温度输入</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>选择样品温度的获取方式：由温度探头测量 (ATC) 或手动输入 (MAN)。手动温度使用数字键盘以摄氏度输入。</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>屏幕校准</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>屏幕校准使触摸点与显示对齐。按“校准”按钮，依次触摸屏幕上出现的每个十字中心，直到校准完成。</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>文件和信息</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>此屏幕显示滴定仪的固件版本，并可进入从 U 盘更新固件。</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>插入含有固件更新的 U 盘，然后按“更新”按钮。更新期间请勿关闭滴定仪或拔出 U 盘。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>通知用于提醒用户定期任务。按“维护到期”设置维护提醒，或按“校准到期”设置每种电极类型的校准提醒。</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>维护到期</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>选择滴定仪提醒维护到期的频率：每 1、3、6 或 12 个月，或不提醒。</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>数据日志</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>滴定仪保存四种日志：滴定日志、滴定剂日志、校准日志和直接测量日志。按某个日志可查看其记录。</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>当日志剩余空间不足 5% 时会显示警告。请导出或删除旧记录以腾出空间；日志已满时，最旧的记录将被最新的记录替换。</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准日志</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>校准日志最多保存 50 次校准，每次最多五种标准液。每次校准都会保存电极、标准液、读数、斜率和偏移、温度以及日期和时间。</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>最新的校准显示在列表顶部。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>列表的每一行显示校准编号（1 至 50）、电极类型以及校准的日期和时间。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>按某一行可查看该校准的详细信息。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>“导出”按钮将所选校准保存到 U 盘。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>“打印”按钮打印所选校准。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>“删除”按钮在用户确认后删除所选校准。</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>直接测量日志</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>直接测量日志最多保存 100 个测量点。每个点都会保存读数模式、带单位的读数、温度、电极、样品编号以及日期和时间。</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>列表显示已保存的测量，最新的在顶部。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>按某一行可以报告形式查看该测量的详细信息。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>“导出”按钮将所选测量保存到 U 盘。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>“打印”按钮打印所选测量。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>“删除”按钮在用户确认后删除所选测量。</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>直接测量日志汇总</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>此屏幕以报告形式显示已保存的测量，包括读数、温度、电极、样品编号以及日期和时间。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>“导出”按钮将汇总保存到 U 盘，“打印”按钮打印汇总，“返回”按钮返回列表。</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>此屏幕列出已保存的方法；滴定仪最多保存十个方法。“新建方法”按钮开始设置新方法。</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>锁形图标表示受密码保护的方法。编辑该方法前需要输入密码。</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>按某个方法可进入其滴定预检查屏幕并运行。</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>长按某个方法可快速查看其主要参数。</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>“编辑”图标打开该方法的编辑方法菜单。</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>要创建方法，请按“新建方法”按钮，输入名称（如需要，再输入密码），然后设置电极、滴定剂和滴定。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>“打印”按钮打印所有已保存的方法。</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>插入含有方法的 U 盘后，滴定仪会在主页屏幕上提示导入这些方法。</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>“导入”按钮将方法从 U 盘复制到滴定仪。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>“导出”按钮将已保存的方法复制到 U 盘。</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>编辑方法</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>编辑菜单列出方法中可更改的部分。按某个按钮可编辑该部分。</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>“编辑电极”按钮打开该方法的电极设置。</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>“编辑滴定剂”按钮打开该方法的滴定剂设置。</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>“编辑滴定”按钮打开该方法的滴定设置。</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>按“保存”按钮后，滴定仪确认更改已保存到方法中。</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>“完成编辑”按钮关闭编辑菜单并返回方法列表。</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>“复制方法”按钮以新名称保存该方法的副本。</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>“删除方法”按钮在用户确认后删除该方法。</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>滴定管</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>滴定管屏幕包括滴定管的设置和维护。</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>选择已安装滴定管的规格：10、20 或 50 mL。</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>输入滴定管的安装日期，以便滴定仪提醒用户进行维护。</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>冲洗循环会注满并排空滴定管。选择 1 至 10 次冲洗，然后按“冲洗”按钮；“停止”按钮结束冲洗。</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>加液体积用于选择“加液”按钮是连续加液还是加入预设体积。</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>连续加液时，只要按住“加液”按钮，就会持续加入滴定剂。</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>使用预设值时，每按一次“加液”按钮就加入该固定体积。</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>滴定管安装日期</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>转动月、日、年滚轮设置滴定管的安装日期，然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>加液体积</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>选择“加液”按钮加入滴定剂的方式：连续或预设值。</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>连续：只要按住“加液”按钮，就会持续加入滴定剂。</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>预设值：使用数字键盘输入体积 (mL)；每按一次“加液”按钮就加入该体积。</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>测量读数模式</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>此屏幕显示电极的实时测量值及其单位和温度。</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>“电极”按钮打开直接测量的电极设置。</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>“校准”按钮开始电极校准。</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>“保存”按钮将当前读数保存到直接测量日志中。</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>按“搅拌”按钮可开关搅拌器；长按可设置搅拌速度。</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>选择直接测量的读数模式：pH、Redox 或 ISE。</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>输入最多 14 个字符的电极名称。</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>对于 pH，选择分辨率 0.1、0.01 或 0.001 以及校准用的缓冲液组：USA (1.68, 4.01, 7.00, 10.01, 12.46) 或 DIN (1.68, 4.01, 6.86, 9.18)。</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>对于 ISE，选择离子选择电极类型：Pyxen Scientific 提供的电极之一，或通用类型 X-、X+、X-2 和 X+2 之一；然后选择有效数字和结果单位。</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>选择搅拌速度：非常慢、慢、中等（默认）、快、非常快或不搅拌。</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>选择每个保存的测量是否带样品编号，以及是手动输入还是自动递增。</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>样品编号 - 自动递增</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>使用键盘输入最多 10 个字母或数字的前缀。滴定仪在其后添加从“_001”开始的序号，因此样品名称例如为“Sample_001”、“Sample_002”等。按“保存”按钮保留前缀。</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>样品编号 - 手动</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>使用键盘输入样品的标识。该标识随结果一起保存。按“保存”按钮保留。</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>创建方法</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>输入 1 至 14 个字符的方法名称。</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>如需要，输入 1 至 14 个字符的密码。设有密码的方法只有在输入密码后才能编辑。</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>“取消”按钮不创建方法并离开此屏幕。</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>“保存”按钮保留名称和密码。</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>随后进行该方法的电极、滴定剂和滴定设置。</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>按“下一步”按钮进入设置的下一部分。</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>设置结束时按“保存方法”按钮。</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>滴定仪确认方法已保存；随后该方法列在方法部分中。</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>从 Pyxen Scientific 提供的电极中选择所用的离子选择电极；滴定仪即可知道其测量的离子及其电荷。</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>对于其他电极，请选择通用类型：X- 表示电荷为 -1 的离子，X+ 表示电荷为 +1 的离子。</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接测量单位</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>选择离子选择测量的浓度显示单位，如 M、mM、mg/L 或 ppm。</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>从预定义滴定剂列表中选择滴定剂，或选择“自定义”输入最多 14 个字母或数字的名称。</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>从预定义标准物列表中选择用于标定滴定剂的标准物，或选择“自定义”输入最多 14 个字母或数字的名称。</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>搅拌速度</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>搅拌速度应根据样品和电极进行设置，以优化滴定。理想的搅拌速度可使样品溶液最有效地混合，同时避免产生大的漩涡、大量气泡或飞溅，以免干扰电极性能和影响样品完整性。中等速度适用于大多数样品。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>校准 pH（校准溶液标准值保存屏幕）</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>使用数字键盘输入校准标准液在其温度下的 pH 值（0.00 至 14.00），然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>校准 pH（校准点成功屏幕）</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>校准点已记录。按“下一步”按钮用下一种缓冲液校准，或按“完成”按钮结束校准。</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>校准 pH（校准结果屏幕）</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>此屏幕显示校准结果：电极的斜率和偏移。按“接受”按钮使用该校准；校准将保存到校准日志中。</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>校准汇总</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>校准汇总显示电极、所用标准液及其读数，以及校准的斜率和偏移。按“打印”按钮打印，或按“返回”按钮返回。</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>校准 pH（强制接受屏幕）</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>pH 校准期间，滴定仪会指示 pH 电极何时已稳定。可选择跳过滴定仪中设置的稳定性标准：按“强制接受”按钮，用户即在达到稳定性标准之前接受电极的当前状态，并继续编辑或接受 pH 缓冲液值。</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>校准 pH（编辑和接受）</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>标定滴定剂预检查</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>检查电极、滴定剂和标准物是否就位，然后按“开始”按钮开始第一次标定循环。</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>循环屏幕</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>屏幕顶部显示方法名称和循环状态。</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>曲线图实时显示记录的滴定曲线，以及当前 pH 或 mV 和已加入的滴定剂体积。</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>已完成循环的结果列在右侧。</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>“停止循环”按钮停止正在进行的循环。</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>按“搅拌器”按钮可开关搅拌器；长按可设置搅拌速度。</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>循环完成后，按“运行循环”或“运行下一循环”按钮开始下一次循环，或按“完成”按钮进入汇总。</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>标定汇总</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>结果表列出每次循环的循环号、样品编号、结果、终点体积和初始 pH。</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>所计入循环的平均值和 RSD 显示在表格末尾。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>“打印”按钮打印汇总。</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>“下一步”按钮接受标定，并将其结果用作滴定剂浓度。</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>“返回”按钮返回以重复标定。</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>滴定汇总</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>滴定结果会自动保存到滴定日志中。</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>结果表列出每次循环的循环号、样品编号、结果和终点体积。</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>所计入循环的平均值和 RSD 显示在表格下方。</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>拖动表格或使用滚动条查看所有循环。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>“打印”按钮打印含结果的滴定汇总。</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>“重复”按钮使用同一方法再次运行滴定。</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>滴定日志</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>滴定日志最多保存 100 次滴定，每次最多五个循环，并包含每个循环的原始数据。</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>列表显示已保存的滴定，最新的在顶部。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>列表的每一行显示滴定编号、方法名称以及日期和时间。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>按某一行可查看该滴定的详细信息。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>“导出”按钮将所选滴定保存到 U 盘，“打印”按钮打印所选滴定。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>“删除”按钮在用户确认后删除所选滴定。</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剂日志</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>滴定剂日志最多保存 100 次标定，每次最多五个循环。</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>每个循环的原始数据随标定一起保存。</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>列表显示已保存的标定，最新的在顶部。</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>列表的每一行显示标定编号、滴定剂名称以及日期和时间。</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>按某一行可查看该标定的详细信息。</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>“导出”按钮将所选标定保存到 U 盘。</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>“打印”按钮打印所选标定。</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>“删除”按钮在用户确认后删除所选标定。</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>校准 ISE</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>此屏幕显示标准物浓度、mV 读数、温度及其来源（MAN 表示手动值，ATC 表示温度探头）以及状态（稳定中或就绪）。</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>按“强制接受”按钮可在电极达到稳定性标准之前接受读数。</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>校准 Redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>将 Redox 电极放入标准液中，输入其已知电位 (mV)，范围为 -2000.0 至 +2000.0 mV。滴定仪将与读数的差值记录为相对 mV 偏移。按“保存”按钮完成。</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE 是每次加液期望的电极响应变化 (mV)。使用数字键盘在输入框中输入值。按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin 是每次加液加入的滴定剂最小体积 (mL)。  使用数字键盘在输入框中输入值。  按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax 是每次加液加入的滴定剂最大体积 (mL)。  使用数字键盘在输入框中输入值。  按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>稳定性标准 dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt 是电极的漂移 (mV/分钟)，低于该值时读数视为稳定。  使用数字键盘在输入框中输入值。  按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最短响应时间 tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin 是每次加液后滴定仪读取读数前等待的最短时间（秒）。  使用数字键盘在输入框中输入值。  按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最长响应时间 tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax 是每次加液后滴定仪等待稳定读数的最长时间（秒）。  使用数字键盘在输入框中输入值。  按“保存”按钮返回自定义屏幕。 </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>阈值是滴定曲线峰值被识别为等当点所必须达到的最小绝对 dE/dV (mV/mL)。使用数字键盘输入值，然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反应比</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>试剂反应比是与返滴定中加入的 1 摩尔试剂反应的被测物的摩尔数。使用数字键盘输入比值，然后按“保存”按钮。</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>校准到期</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>为每种电极类型输入以小时计的间隔，到期后滴定仪提醒用户需要校准。值为 0 时关闭提醒。</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>输入已知添加滴定剂的浓度并选择其单位：M、mM 或 mg/L。</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>浓度单位为 mg/L 时，还需要滴定剂的分子量 (g/mol)；请在为此显示的行中输入。</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - 设置滴定</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>按某一行可编辑多次已知添加 (MKA) 的参数。设置好所有参数后，按“下一步”按钮。</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>第一行显示用作已知添加的滴定剂。</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>溶液总体积是样品加上所加离子强度调节剂 (ISA) 的体积 (mL)。</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>例如，50.00 mL 样品中加入 2.00 mL ISA，溶液总体积为 52.00 mL。</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>需要空白浓度</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>选择是否需要空白浓度。  “是”从结果中扣除空白浓度。  “否”按测得值使用结果。</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>这是侧边栏。从这里可以访问界面的所有其他元素</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>此处显示仪器名称</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>此处显示当前时间和日期</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>此标签显示当前内容的名称</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>应用程序的主要内容显示在此区域</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>它包含菜单、仪器读数显示、图表、汇总表等元素</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>用户大部分时间在此处与应用程序交互</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>无效值。请输入 0.00001 - 10,000 之间的值，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>滴定剂日志</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>无效值。请输入 0.01 - 100,000 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>设置滴定剂 | 2/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 已按新设置保存。</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>下一步：设置滴定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>标定滴定剂</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>自定义滴定剂名称</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>滴定剂名称为必填项</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剂编号</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>名称无效。请输入最多 14 个字母或数字</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>标称浓度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>无效值。  请输入 0.0001 - 100.0 之间的值，最多 4 位小数。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>无效值。  请输入 0.1 - 100000.0 之间的值，最多 4 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>请输入 0.00 - 14.00 之间的 pH 值</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>请输入 - 2000.0 - +2000.0 mV 之间的 mV 值。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>无效值。请输入以下范围的值：
 0.0001 - 100.0，最多 4 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>自定义标准物名称</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>名称无效。请输入最多 14 个字母
或数字。</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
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
        <translation>标准物量</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>固定标准物体积</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>固定标准物质量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>无效值。请输入以下范围的值：
0.00001 - 1000.0，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>无效值。  请输入 0.01 - 100,000 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>标准物纯度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>无效值。请输入 0.01 - 100.00 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.0001 - 100.0 之间的值，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>无效值。  请输入 0.1 - 100000.0 之间的值，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剂预加液体积</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>无效值。请输入 0 至滴定管规格之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>无效值。请输入 0 - 100 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>无效值。请输入 0 - 10,000 之间的值。</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>循环号 1 | 运行中</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>停止循环</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>循环号 </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 运行中</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | 已完成</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1号循环</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2号循环</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3号循环</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>号循环</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>运行 </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>运行1号循环</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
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
        <translation>体积</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>标定滴定剂</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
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
        <translation>开始新滴定</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>运行滴定</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>重复上次滴定</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>使用已存方法</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剂</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>上次滴定</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>已标定</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>新滴定设置流程</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>设置滴定共有 3 个步骤</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>设置电极</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>设置滴定剂</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>设置滴定</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>开始设置</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>设置滴定剂 | 2/3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 已按新设置保存。</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>下一步：设置滴定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>标定滴定剂</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>保存方法</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>是否将其保存为方法？</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>保存为方法后仍可运行滴定。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>是，保存方法</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>保存方法</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>方法名称不能为空</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>密码无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>方法名称已被使用</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>方法已保存</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>您的方法已
保存为</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>密码（可选）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>您的方法已
保存为</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>是否校准
传感器？</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>强烈建议校准传感器以获得准确读数。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>将电极放入第一种缓冲溶液中，然后按下方的校准图标。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>传感器校准成功。</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>是否标定滴定剂？</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>强烈建议标定滴定剂以获得准确读数。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>标定滴定剂</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>是否标定
滴定剂？</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>强烈建议标定滴定剂以获得准确读数。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>标定滴定剂 | 预检查</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>按下方的标定滴定剂按钮前，请确认电极已浸入样品溶液中。</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>标定</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>滴定剂已标定</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>滴定剂标定成功。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH 滴定 | 预检查</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>按下方的开始滴定按钮前，
请确认电极已浸入
样品溶液中。</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>开始滴定 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>空白滴定</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>滴定汇总</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>类型: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>方法 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>滴定剂名称, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>传感器名称</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入平均</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>平均结果 (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>重复滴定</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>方法</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>此方法受密码保护。请输入密码以进行更改。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>编辑名称 | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>方法名称不能为空</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>密码与确认密码必须一致</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>密码无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>名称已被使用</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>方法已保存</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>您的方法已
保存为 - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>密码（可选）</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>删除密码</translation>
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
        <translation>方法已更新</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>方法 1 - Mayo 已按新设置保存。</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>删除方法</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>无法删除方法。</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>方法已删除</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>您的方法已删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>确定要删除此方法吗？</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>此操作无法撤消。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>方法 01 - Mayo | 预检查</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>按下方的开始滴定按钮前，
请确认电极已浸入
样品溶液中。</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>空白滴定</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>开始滴定</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>标定</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>方法快速查看</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>编辑方法</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>使用方法</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>检测到 U 盘</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>检测到含有方法的 U 盘。是否安装这些方法？</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>您可以在下一屏幕中选择要安装的方法。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>检测到 U 盘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>传输完成前请勿拔出 U 盘。此过程大约需要 2 分钟。</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>查看方法</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>您的方法已安装。</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>现在可以拔出 U 盘</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>无数据管理器</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>请先选择滴定或标定</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>方法的最大滴定剂体积未设置</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>方法没有终点</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>滴定管规格未设置</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>称量样品的密度必须大于 0</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>方法的样品量未设置</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>分配体积必须大于 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>滴定管和探头控制器无响应。</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>滴定日志</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>返滴定</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>氨 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>铵 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>溴化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>镉 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>钙 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二氧化碳 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>氯化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>氯 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>铜 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>氰化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>氟化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>氟硼酸盐 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>碘化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>铅 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸盐 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>钾 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>银 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>钠 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>硫化物 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>表面活性剂</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>硫氰酸盐 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>一价阴离子 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>一价阳离子 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>二价阴离子 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>二价阳离子 (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>请输入 0.00 - 14.00 之间的 pH 值</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>请输入 -2000.0 - +2000.0 mV 之间的 mV 值。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>第一终点</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>第二终点</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>第三终点</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>需要空白</translation>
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
        <translation>无效值。  请输入 0.00000 - 1000 之间的值，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>需要空白浓度</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>手动输入</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>无效值。请输入 0.0001 - 1000 之间的值，最多 4 位小数。</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消耗量 mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>反应比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>无效值。请输入以下范围的值：
 0.0001 - 100.0，最多 4 位小数。</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>无效值。请输入以下范围的值：
 0.00001 - 1000.0，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>试剂量</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>手动计算</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>无效值。  请输入 0.001 - 10,000 之间的值，最多 3 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>无效值。  请输入 0.01 - 100,000 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>试剂纯度</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>无效值。请输入 0.01 - 100.00 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>固定试剂质量</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>无效值。请输入以下范围的值：
0.00001 - 1000.0，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>试剂体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>无效值。请输入 0.00001 - 1000.0 之间的值，最多 5 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>无效值。  请输入 0.0001 - 100.0 之间的值，最多 4 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>无效值。  请输入 0.01 - 100,000 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>固定样品质量</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>无效值。请输入以下范围的值：
0.00001 - 1000.0，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>固定样品体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>份</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>无效值。请输入以下范围的值：
0.001 - 1000.0，最多 3 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>样品密度</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>无效值。请输入 0.001 - 100.0 之间的值，
最多 3 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>滴定剂预加液体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>无效值。请输入 0 至滴定管规格之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>无效值。请输入 0 - 100 之间的值，最多 2 位小数。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>无效值。请输入 0 - 10,000 之间的值。</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>样品编号 - 手动</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>样品编号 - 自动递增</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>样品编号不能为空</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>不允许使用特殊字符</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 10 个字母或数字。</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>名称无效。请输入最多 14 个字母或数字。</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品编号</translation>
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
        <translation>设置滴定 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> 样品分子量值不能为空！</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> 样品量值不能为空！</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> 样品密度值不能为空！</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 已按新设置保存。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>创建方法</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>运行滴定</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>设置滴定 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> 反应比值不能为空！</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> 样品质量值不能为空！</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> 样品量值不能为空！</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> 样品密度值不能为空！</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>创建方法</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>方法已更新</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 已按新设置保存。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>下一步：保存设置</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>滴定汇总</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>重复 MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>重复滴定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>您的方法已
保存为</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>无效值。请输入 1 - 10000 之间的值，最多 3 位小数。</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>等当点</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>预设终点</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>固定质量</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>可变质量</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>固定体积</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>可变体积</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>不搅拌</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>直接滴定</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>返滴定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可变</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>手动计算</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>手动体积</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>手动质量</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>返滴定空白</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>自动递增</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm（质量）</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>消耗量 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*消耗量 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>氨 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>铵 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>溴化物 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>镉 (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>钙 (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>二氧化碳 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>氯化物 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>氯 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>铜 (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>氰化物 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>氟化物 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>氟硼酸盐 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>碘化物 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>铅 (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>硝酸盐 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>钾 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>银 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>钠 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>硫化物 (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>表面活性剂</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>硫氰酸盐 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>一价阴离子 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>一价阳离子 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>二价阴离子 (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>二价阳离子 (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>氯化钠 (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>检测到 U 盘</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>检测到含有方法的 U 盘。是否安装这些方法？</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>您可以在下一屏幕中选择要安装的方法。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>未提供：</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>无效值。请输入 0.1 - 100.0 之间的值，最多 1 位小数。</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>最小加液量</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>无效值。  请输入 0.001 - 10.000 之间的值，最多 3 位小数。</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>最大加液量</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>稳定性标准 dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>无效值。请输入 0.1 - 200.0 之间的值，最多 1 位小数。</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>最短响应时间 tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>无效值。请输入 1 - 150 之间的整数。</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>最长响应时间 tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>无效值。请输入 1 - 15000 之间的整数。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>无效值。请输入 1 - 20000 之间的整数。</translation>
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
        <translation>自定义过程控制</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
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
        <translation>克</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>保存并运行</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>无效值。请输入 0.00001 - 1000.0 之间的值，最多 5 位小数。</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>请输入值</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>值必须大于 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>可变质量</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>请输入值</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>样品质量</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>样品体积</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>标准质量</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>标准体积</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>QML 版本</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>核心版本</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>MSP 版本</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>生成所有报告</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>点击继续</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>开始设置</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>方法被拒绝</translation>
    </message>
</context>
</TS>
