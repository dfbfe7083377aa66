<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>측정값 저장됨</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>측정값이 저장되었습니다</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>뷰렛</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>분주</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>세척</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>뷰렛 크기</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>뷰렛 크기 변경됨</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>새 뷰렛 크기가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>설치 날짜</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>세척 횟수</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>분주 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>세척이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>주입이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>보충이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>뷰렛 설치 날짜</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>날짜 저장</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>주입 실패: 뷰렛이 거부했습니다 (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>헹굼 실패: 뷰렛이 거부했습니다 (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>보충 실패: 뷰렛이 거부했습니다 (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>보충 실패: 뷰렛이 충전 위치를 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>헹굼 실패: 뷰렛이 충전 위치를 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>적정을 시작할 수 없습니다: 뷰렛이 충전 위치를 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>충전 위치 복귀 실패: 뷰렛이 충전 위치를 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>주입 실패: 뷰렛이 주입 진행을 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>헹굼 실패: 뷰렛이 스트로크 진행을 보고하지 않습니다.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>충전 위치 복귀 실패: 뷰렛이 거부했습니다 (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>정지 실패: 뷰렛이 정지를 보고하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>분주 부피</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>소수점 이하 최대 2자리로
입력하십시오.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>설정값은 뷰렛 최대 부피보다
작아야 합니다</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>설정값</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>뷰렛 설치 날짜</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>날짜 저장</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>설치 날짜 저장됨</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>뷰렛 설치 날짜가 저장되었습니다.</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>전극 교정</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>전극을 세척하고 교정 용액에
 담근 후 시작 버튼을
 누르십시오.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>아래의 교정 시작 버튼을 누르기 전에
 전극이 교정 용액에 담겨 있는지
 확인하십시오.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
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
        <translation>강제 승인</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>승인</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>교반기가 표시와 다릅니다: 뷰렛 및 프로브 컨트롤러가 속도를 받아들이지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>pH 교정</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>RmV 교정</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>교정 </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>교정 포인트 성공!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>다른 용액으로 교정하려면
 다음 버튼을 누르십시오</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>이 모듈의 교정을 끝내려면
 완료 버튼을 누르십시오</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>교정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>화면 교정</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>교정 시작</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>화면 정렬이 어긋난 것 같으면 화면 교정 기능으로 다시 정렬할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>시작하려면 [교정 시작] 버튼을 누르십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>교정 결과</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>기울기를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>교정 결과 기울기</translation>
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
        <translation>교정 용액 표준값</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>값은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>교정 용액 표준값</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>pH 값 입력 범위: </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>값 입력 범위: </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>센서 교정됨</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>센서가 교정되었습니다</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>교정 요약</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>평균 기울기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>교정 포인트</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>교정 값</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 값</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>온도 °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>구간 기울기</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>유형: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>전극 이름: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>ISE 유형: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.0001 - 100.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.1 - 100000.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>알 수 없는 버전</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>평균 기울기 %1%</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>날짜 표시</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>날짜 저장</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>데이터 삭제 확인</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>로그를 삭제할 수 없습니다. 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>전체 로그를 삭제하시겠습니까? 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>메소드가 삭제되었습니다</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 플래시 드라이브</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>공장 초기화하면 모든 설정이
 지워지고 저장된 모든 메소드와
 로그의 모든 데이터가 삭제됩니다.
 이 작업은 취소할 수 없습니다.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>메소드 삭제 안 함</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>메소드를 유지할 수 없습니다. 아무것도 지워지지 않았습니다.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>애플리케이션을 다시 시작할 수 없습니다. 기기를 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>공장 초기화 진행 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>공장 초기화 완료!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>모든 설정과 데이터가 지워졌습니다.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>교정 기한 알람</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>교정 기한을 1 - 9999시간 사이로 입력하십시오</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>pH 교정 기한</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Redox 교정 기한</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>ISE 교정 기한</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>유지보수 기한</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3개월</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6개월</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12개월</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>자가 진단</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>자가 진단을 실행하는 이유와 검사 항목에 대한 설명. 자가 진단은 기기의 센서와 뷰렛 구동부를 검사합니다.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>시작 버튼을 눌러 자가 진단을 시작하십시오</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>자가 진단</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>자가 진단 진행 중...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>센서 - 정상...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>자가 진단</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>자가 진단 완료!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>오류가 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>감지된 오류와 정상 항목 목록. 센서, 교반기, 뷰렛이 정상적으로 응답했습니다.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>테스트 다시 시작</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>직접 측정 로그</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>pH 값</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>기울기 값</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Redox 값</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>오프셋 값</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 값</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>교정 날짜</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>교정 시간</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>디스플레이 밝기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>디스플레이가 이전 밝기를 유지합니다: 뷰렛 및 프로브 컨트롤러가 이 밝기를 받아들이지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>하위 메뉴 항목</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>선택기</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>전극 유형</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>완충액 그룹</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>유효 숫자</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>직접 측정 단위</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>농도 입력 모드</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>공칭 농도</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>표준화 기법</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>종말점 수</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>표준화 반응비</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>적정액 사전 주입 부피</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>최대 적정액 부피</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>표준화 공정 제어</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>교반 속도</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>표준물질 순도</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>농도 값</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>적정 기법</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>표시 단위</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>적정 유형</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>블랭크 필요</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>반응비</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>최대 총 적정액 부피</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>적정 공정 제어</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>시약 부피</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>시약 순도</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>시약 무게</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>시료 밀도</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA 공정 제어</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>자동 증가 접두사</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>고정 블랭크 값</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>블랭크 수동 입력 값</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>블랭크 농도 필요</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA 사용자 정의 공정 제어</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>일정 증분</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>측정 안정성</translation>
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
        <translation>정밀도 수준</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>측정 모드</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>수동 입력</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표준화</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>당량점</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>설정 종말점</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>고정 무게</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>가변 무게</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>고정 부피</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>가변 부피</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>신속</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>교반 안 함</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>아스코르브산</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>직접 적정</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>역적정</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>가변</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>수동 계산</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>수동 부피</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>수동 무게</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>역적정 블랭크</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>자동 증가</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm(무게 기준)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>소비량 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*소비량 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>암모니아 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>암모늄 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>브롬화물 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>카드뮴 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>칼슘 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>이산화탄소 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>염화물 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>염소 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>구리 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>시안화물 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>불화물 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>플루오로붕산염 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>요오드화물 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>납 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>질산염 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>칼륨 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>은 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>나트륨 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>황화물 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>계면활성제</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>티오시안산염 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1가 음이온 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1가 양이온 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2가 음이온 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2가 양이온 (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>칼슘 (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>염화나트륨 (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>날짜 표시</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>디스플레이 밝기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>온도 입력</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>몰</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>적정액 이름 및 농도</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>1회 제공량</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>날짜 표시</translation>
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
        <translation>화면 보호기</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20분</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>화면 감도</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>측정값 저장됨</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>사이클 정지됨</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>설치 날짜 저장됨</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>뷰렛 크기 변경됨</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>메소드 저장됨</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>메소드 삭제됨</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>교정이 중지되었습니다</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>이 교정의 내용은 저장되지 않았습니다. 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>교정이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>전극 설정 | 1/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 새 설정으로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>다음: 적정액 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>전극 교정</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>내보내기가 완료되었습니다!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>이제 USB 드라이브를 분리해도 됩니다.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>시작 날짜 설정</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>종료 날짜 설정</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>내보내기 기간</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>적정 로그</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>적정액 로그</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>직접 측정 로그</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>모든 로그</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>데이터 세트</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>기간</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>오류 메시지</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>내보낼 메소드가 없습니다</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>USB에 가져오기 파일이 없습니다</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>가져올 메소드가 없습니다</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>내보내기 완료됨</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>가져오기 완료됨</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>USB 장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>적정 보고서가 생성되었습니다</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>기울기가 범위를 벗어남</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>교정 보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>표준화 보고서가 생성되었습니다</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>측정 보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>프린터가 연결되지 않음</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>적정 보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>표준화 보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>교정 보고서가 생성되었습니다</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>측정 보고서가 생성되었습니다</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>메소드를 USB로 내보냈습니다</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>메소드 보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>스크린샷을 USB에 저장했습니다</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>스크린샷을 USB에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>메소드를 설치할 수 없습니다</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>내보낼 메소드가 없습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>내보낼 위치</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB 드라이브</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>적정 로그</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>표준화 로그</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>직접 측정 로그</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>오류 메시지</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>내보내기를 시작할 수 없습니다: 표시된 로그 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>전송이 완료될 때까지 USB 드라이브를 분리하지 마십시오. 약 2분이 걸립니다.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> 남음</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>소프트웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>소프트웨어 업데이트 중에는 적정기 전원을 끄지 마십시오.</translation>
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
        <translation>선택된 메소드가 없습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>설치</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>설치할 메소드를 최대 %n개 선택</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>메소드 라이브러리가 가득 찼습니다: USB 드라이브의 메소드를 위한 공간을 만들려면 메소드를 삭제하십시오.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>메소드 라이브러리가 가득 찼습니다</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>메소드 %n개 설치됨</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>설치된 메소드 없음</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1이(가) %2(으)로 저장됨</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>그 외 %n개 새 이름으로 저장</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>전송이 완료될 때까지 USB 드라이브를 분리하지 마십시오. 약 2분이 걸립니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>이제 USB 드라이브를 분리해도 됩니다.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>메소드 보기</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>설치 미완료</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>설치되지 않음, 메소드 라이브러리가 가득 참:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>설치되지 않음, 저장할 수 없음:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>설치되지 않음, USB 드라이브에서 더 이상 읽을 수 없음</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>홀더 축</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>아래에서 본 모습</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>나사</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>홀더 암</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>뷰렛</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>구동부</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>장착됨</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>덮개</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>병 홀더</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>병</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>디스펜서</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>밸브 블록</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>후면 패널</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>기기 이름은 필수입니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>이미지 버튼</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>하위 메뉴 항목</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>뷰렛 및 프로브 컨트롤러의 응답이 없습니다. 표시된 값은 최신 값이 아닙니다.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>뷰렛 및 프로브 컨트롤러의 응답이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>데이터 로그</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>적정 로그</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>적정액 로그</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>측정 로그</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>농도</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>평균</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>로그 인쇄</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>내보낼 위치</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB 드라이브</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>내보내기 기준</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>인쇄 기준</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>데이터 세트</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10일</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60일</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>끝 번호</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>길게</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>일정 증분</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>잘못된 값입니다. 0.1 - 999.9 사이의 값을 소수점 이하 최대 1자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>측정 안정성</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/분</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>잘못된 값입니다. 0.1 - 99.9 사이의 값을 소수점 이하 최대 1자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>잘못된 값입니다. 1 - 150 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>잘못된 값입니다. 1 - 15000 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>잘못된 값입니다.  0.001 - 10.000 사이의 값을 소수점 이하 최대 3자리로 입력하십시오.</translation>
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
        <translation>결과를 저장할 수 없습니다. 표시된 값은 유지됩니다.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>메소드</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>적정액</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>회차</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>농도 결과</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>정밀도 수준</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>사이클 수</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>평균 농도</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA 사용자 정의 공정 제어</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>일정 증분</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>측정 안정성</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>최소 응답 시간 tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>최대 응답 시간 tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>최소 주입량</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>최대 주입량</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>시료 ID는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>수동 시료 ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>직접 측정 로그</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>측정 </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV 범위 초과</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>최근 교정</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>측정이 계속됩니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>범위 초과</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>교반기가 표시와 다릅니다: 뷰렛 및 프로브 컨트롤러가 속도를 받아들이지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>메뉴 항목</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>교정하십시오 </translation>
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
        <translation>%1 KB 초과</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>메소드 파일 아님</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>메소드 없음</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>USB 하나에 %n개 초과 메소드</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>그 외 %n개 파일 거부</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n개 파일 읽지 않음(최대 %1개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n개 항목을 읽지 않음: 링크 또는 읽을 수 없는 이름</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>새 메소드</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: 양방향 제어 문자</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: 이 장비가 쓰지 않는 다이제스트</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: 비밀번호 페이지가 받지 않는 비밀번호</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: 텍스트 아님</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>메소드 행: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>메소드 %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>파일 하나에 %n개 초과 메소드</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | 사전 점검</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>적정액 설정 | 2/3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>교반 속도</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>직접 측정 단위</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>교반 안 함</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>암모니아 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>암모늄 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>브롬화물 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>카드뮴 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>칼슘 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>이산화탄소 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>염화물 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>염소 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>구리 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>시안화물 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>불화물 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>플루오로붕산염 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>요오드화물 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>납 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>질산염 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>칼륨 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>은 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>나트륨 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>황화물 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>계면활성제</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>티오시안산염 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1가 음이온 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1가 양이온 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2가 음이온 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2가 양이온 (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>몰</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>칼슘 (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>염화나트륨 (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>아스코르브산</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm(무게 기준)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>소비량 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*소비량 mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>데이터 로그</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>표시할 데이터가 없습니다</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>정확한 측정을 위해 적정액 표준화를 적극 권장합니다.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>종말점 없음</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>이 메소드는 비밀번호로 보호되어 있습니다. 변경하려면 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>잘못된 사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>예, 로그아웃</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>애플리케이션 다시 시작 중...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>메소드 로그가 가득 차서 새 메소드를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>레코드</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>레코드를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>보고서 생성</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>보고서 이동됨</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USB가 준비되지 않음</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>보고서 내보내기 완료</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>보고서 인쇄 완료</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>보고서 인쇄 실패</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>전원을 끄면 디스플레이, 압축기 등도 꺼집니다. 전원을 끄시겠습니까? 아래에 yes를 입력하십시오</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH 적정 | 사전 점검</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>적정 시작</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Redox 적정 | 사전 점검</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>MKA 적정 | 사전 점검</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>MKA 시작</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>ISE 적정 | 사전 점검</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>아래의 적정 시작 버튼을 누르기 전에
 전극이 시료 용액에 담겨 있는지
 확인하십시오.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>아래의 적정 시작 버튼을 누르기 전에 전극이 시료 용액에 담겨 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>아래의 적정 시작 버튼을 누르기 전에 전극이 시료 용액에 담겨 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>블랭크 실행</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>표준화</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>정밀도 수준</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>잘못된 값입니다.  0.1 - 20 사이의 값을 소수점 이하 최대 1자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 취소</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>돌아가기</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>사이클 번호 </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>농도 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>기울기 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>부피 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>농도 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>부피 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>농도 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>부피 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>단일 값 아님</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>제어 문자</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>단독 UTF-16 서로게이트</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>날짜 및 시간 아님</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>텍스트 아님</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>숫자 아님</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>범위 초과</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>정수 아님</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>%n자 초과</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>교정 값</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV 값</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>온도 °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>보고서: 메소드 결과</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>보고서: 적정 결과</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>보고서: 표준화 결과</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>분석 결과:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>결과 요약</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Pyxen Line Q5 시리즈 적정기</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>새 소프트웨어가 없습니다.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>시스템 업데이트</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>USB 확인 중...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>재부팅 및 업데이트</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>보고서 내보내기 시작 중</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>처리 완료</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>처리 실패</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>업그레이드하려면 재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>업데이트 거부됨: 서명이 유효하지 않음.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>새 펌웨어를 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>새 앱을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>시스템 업데이트 중</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>앱 업데이트 중: 복사 중...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>앱 업데이트 중: 다시 시작 중...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>펌웨어 업데이트 중: 시작 중...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>펌웨어 업데이트 중: 지우는 중...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>펌웨어 업데이트 중: 프로그래밍 중...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>펌웨어가 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>펌웨어 업데이트 중: 재부팅 중</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>시스템 업데이트 완료</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>시스템 업데이트 실패!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>시스템 업데이트 사용 가능</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>시스템 재부팅 중</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>시스템 업데이트 실패</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>업데이트 거부됨: 파일이 256 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>업데이트 거부됨: 업데이트에 필요한 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>설치 실패: 현재 버전이 유지됩니다.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>펌웨어 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>보고서 내보내기 실패: USB 메모리가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>보고서 내보내기 거부됨: USB 메모리의 링크가 USB 메모리 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>보고서 내보내기 실패: USB 메모리에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>메소드 내보내기 실패: USB 메모리가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>메소드 내보내기 거부됨: USB 메모리의 링크가 USB 메모리 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>메소드 내보내기 실패: USB 메모리에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>데이터베이스 복사 실패: USB 메모리가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>데이터베이스 복사 거부됨: USB 메모리의 링크가 USB 메모리 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>데이터베이스 복사 실패: USB 메모리에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>메소드를 읽지 않음: USB 메모리의 링크가 USB 메모리 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>메소드를 읽지 않음: USB 메모리를 마운트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>메소드를 읽지 않음: USB 메모리의 링크가 순환합니다.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>보고서 내보내기 거부됨: USB 메모리의 링크가 순환합니다.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>메소드 내보내기 거부됨: USB 메모리의 링크가 순환합니다.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>데이터베이스 복사 거부됨: USB 메모리의 링크가 순환합니다.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>메소드 보고서 실패: USB 메모리가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>메소드 보고서 거부됨: USB 메모리의 링크가 USB 메모리 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>메소드 보고서 실패: USB 메모리에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>메소드 보고서 거부됨: USB 메모리의 링크가 순환합니다.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>업데이트 실패: USB 메모리에서 파일을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>업데이트 거부됨: USB 메모리가 아직 사용 중입니다.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>방문</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>적정기의 소프트웨어 업데이트를 다운로드하고 최신 기능을 이용하십시오.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation>화면 보호기</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>화면 감도</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>인쇄할 메소드를 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>내보낼 메소드를 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>선택된 메소드가 없습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>메소드 내보내기</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>메소드 인쇄</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12시간</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24시간</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>1회 제공량</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.0001 - 100.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.1 - 100000.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>파일 및 정보</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>구성 파일 가져오기</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>구성 파일 내보내기</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>업로드할 구성 파일이 있는 USB 드라이브를 삽입하십시오.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>파일을 내보낼 USB 드라이브를 삽입하십시오.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>파일 및 정보</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>모델 번호</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>뷰렛 설치 날짜</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>소프트웨어 버전</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>적정 사이클 완료</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>최대 적정액 부피</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>데이터 로그 가득 참</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>교정 기한</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>유지보수 기한</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>설정 | 1/13단계</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>설정 | 2/13단계</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>날짜 설정</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>설정 | 3/13단계</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>날짜 표시 형식 설정</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>설정 | 4/13단계</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>설정 | 5/13단계</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>온도 단위 설정</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>설정 | 6/13단계</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>기기 이름 설정</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지
입력하십시오.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>기기 이름은 필수입니다</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>설정 | 7/13단계</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. 전극 홀더 샤프트 부착</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>설정 | 13/13단계</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>설정 완료! 마침 버튼을 눌러 사용을 시작하십시오.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>설정 완료!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>이제 첫 번째 적정을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>단계 번호</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>설정 | 13/13단계</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>뷰렛 크기 선택</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>뷰렛 크기</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>설치 날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>설정 | 12/13단계</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>설치 날짜</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>날짜 저장</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>설정 | 8/13단계</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. 전극 홀더 헤드를 조정하고 전극 삽입</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>설정 | 9/13단계</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. 뷰렛과 커버 설치</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>설정 | 10/13단계</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. 시약병 홀더 연결</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>설정 | 11/13단계</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. 색상별 튜브를 밸브 포트와
 각 부품에 연결합니다.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>설정 | 12/13단계</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. 전극과 전원 공급 장치를
 표시된 입력 단자에 연결합니다</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>표준화 요약</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>결과를 저장할 수 없습니다. 표시된 값은 유지됩니다.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>평균에 포함된 사이클이 없습니다. 적정액 농도는 유지됩니다.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>적정액 농도를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>메소드</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>직접 적정</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>적정액</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준물질</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>회차</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>농도 결과 (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>종말점(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>사이클 수</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>평균 농도</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>설정 시작</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>사이클 번호 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> 실행 중</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>사이클 정지</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>사이클 번호 </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 실행 중</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | 정지됨</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>적정액 표준화</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>적정액 표준화 | 정지됨</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1번째 사이클</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2번째 사이클</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3번째 사이클</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>번째 사이클</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>실행 </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>적정</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>적정 취소 중</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>적정을 취소하시겠습니까? 현재 사이클은 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표준화</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>표준화 취소 중</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>표준화를 취소하시겠습니까? 현재 사이클은 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>사이클 정지됨</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>사이클이 정지되었으며 데이터가 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>부피(mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>예상 농도</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>1번째 사이클 실행</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>표준화가 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>적정이 중지되었습니다: 뷰렛 및 프로브 컨트롤러가 다시 시작되었습니다.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>뷰렛이 충전 위치에 없음</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>교반기가 표시와 다릅니다: 뷰렛 및 프로브 컨트롤러가 속도를 받아들이지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>평균 블랭크(mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>블랭크 값(mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>농도 결과</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>결과를 저장할 수 없습니다. 표시된 값은 유지됩니다.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>블랭크를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>메소드</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>적정액</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>시약</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>회차</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>초기 pH</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>초기 mV</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>종말점(mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>사이클 수</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>평균 농도</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>블랭크 측정</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>직접 적정</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>역적정</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>온도 설정값</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>설정값</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>교정 값</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>이름 편집 | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>편집 완료</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>이름 및 비밀번호 편집</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>전극 편집</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>적정액 편집</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>적정 편집</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>메소드 복사</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>메소드 삭제</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>메소드 편집 | 메소드 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>이름 및 비밀번호 편집</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>센서 편집</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>적정액 편집</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>적정 편집</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>메소드 삭제</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>편집 완료</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>온도 입력</translation>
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
        <translation>현재 온도</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>ATC 프로브 교정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>잘못된 값입니다. 다음 범위의 값을 입력하십시오</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>잘못된 값입니다. 32.0 - 192.0 °F 사이의 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>온도 입력</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>수동(MAN) 온도 입력</translation>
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
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>온도 단위</translation>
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
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>시간 저장</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>이 화면 정보</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>표시된 pH 완충액 값을 승인하려면 &quot;승인&quot; 버튼을, 올바른 표준 pH 값을 입력하려면 &quot;편집&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>요약의 머리글에는 메소드 이름, 적정액, 실행 날짜와 시간, 사용한 시료 ID가 표시됩니다.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>각 사이클에는 포함 체크 표시가 있습니다. 체크된 사이클만 평균과 상대 표준 편차(RSD) 계산에 사용됩니다. 체크 표시를 누르면 해당 사이클을 포함하거나 제외합니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>&quot;내보내기&quot; 버튼은 적정기에 꽂힌 USB 플래시 드라이브에 요약을 저장합니다.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>직접 적정에서 반응비는 적정액 1몰과 반응하는 시료 중 분석 대상 물질의 몰수입니다. 숫자 키패드로 입력란에 비를 입력하고 &quot;저장&quot; 버튼을 눌러 이전 화면으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>역적정에서 반응비는 적정액 1몰과 반응하는 과잉 시약의 몰수이며, 시약 반응비는 시약 1몰과 반응하는 분석 대상 물질의 몰수입니다. 숫자 키패드로 비를 입력하고 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>홈 화면에서는 적정기의 주요 기능에 쉽게 접근하고 핵심 정보를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>홈 화면에는 현재 상태와 설정에 맞는 버튼과 정보가 표시되므로 모든 버튼이 표시되지 않을 수 있습니다. 예를 들어 적정기를 처음 설정할 때는 &quot;새 적정 시작&quot; 버튼만 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>&quot;새 적정 시작&quot; 버튼을 누르면 전극, 적정액, 적정 매개변수 설정을 포함한 새 적정의 단계별 설정으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>&quot;마지막 적정 반복&quot; 버튼은 적정 사전 점검 화면으로 바로 이동합니다. 가장 최근에 사용한 전극, 적정액, 적정 설정 매개변수와 전극 교정 및 적정액 표준화 결과(해당하는 경우)를 사용해 시료 적정 결과를 계산합니다.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>&quot;저장된 메소드 사용&quot; 버튼은 메소드를 생성, 편집, 실행하는 메소드 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>왼쪽 탐색 영역에는 뒤로, 홈, 일반 설정, 로그, 메소드, 뷰렛, 직접 측정 아이콘이 있습니다.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>&quot;뒤로&quot; 아이콘은 활성화되어 있을 때 마지막으로 표시된 화면으로 이동합니다. 활성화되면 파란색, 비활성화되면 회색으로 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>&quot;일반 설정&quot; 아이콘은 일반 설정 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>&quot;로그&quot; 아이콘은 적정, 적정액, 교정, 직접 측정 로그 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>&quot;메소드&quot; 아이콘은 메소드 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>&quot;뷰렛&quot; 아이콘은 뷰렛 설정 및 유지보수 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>&quot;직접 측정&quot; 아이콘은 직접 측정 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>메소드가 활성화되지 않은 경우 &quot;전극&quot; 버튼이 표시되며, 저장되지 않은 메소드의 전극 설정 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>메소드가 활성화되지 않은 경우 &quot;적정액&quot; 버튼은 저장되지 않은 메소드의 적정액 설정 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>메소드가 활성화되지 않은 경우 &quot;적정&quot; 버튼은 저장되지 않은 메소드의 적정 설정 섹션으로 이동합니다.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>새 적정 설정 과정</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>&quot;설정 시작&quot; 버튼은 새 적정의 단계별 설정을 시작합니다. 적정기는 전극 설정, 적정액 설정, 적정 설정 순서로 안내하며, 입력한 매개변수는 현재 저장되지 않은 메소드로 유지되고 나중에 메소드로 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>전극 설정</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>적정기는 네 가지 전극 유형을 지원합니다. pH 전극은 pH 척도의 산염기 적정, Redox 전극은 mV 단위의 산화환원 적정, ISE-Titration 전극은 mV 단위의 침전 적정과 착화 적정, ISE-MKA 전극은 다중 기지 첨가(MKA) 정량에 사용합니다.</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>행을 눌러 전극 유형, 전극 이름, pH 분해능 등의 매개변수를 편집합니다. 모든 매개변수를 설정한 후 &quot;다음&quot; 버튼을 눌러 적정액 설정으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>전극 이름</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>키보드로 최대 14자의 영문자와 숫자로 전극 이름을 입력합니다. 이름은 메소드, 로그, 보고서에 표시됩니다. &quot;저장&quot; 버튼을 누르면 이름이 유지되고 전극 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>적정액 설정</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>적정액 설정에는 적정액 이름, ID, 농도 입력 방식, 표준화 매개변수가 있습니다. 행을 눌러 매개변수를 편집하고 &quot;다음&quot; 버튼을 눌러 적정 설정으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>사용자 정의 적정액 이름</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>사전 정의된 적정액 목록에 없는 적정액의 이름을 입력합니다. 이름은 최대 14자의 영문자와 숫자입니다. &quot;저장&quot; 버튼을 누르면 이름이 유지되고 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>적정액 ID는 사용 중인 적정액 병이나 로트를 식별합니다(예: 로트 번호). 키보드로 최대 14자의 영문자와 숫자를 입력하고 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>농도 입력 모드</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>적정액 농도를 지정하는 방법을 선택합니다. &quot;공칭&quot;은 적정액 병에 표시된 농도를 사용하고, &quot;표준화&quot;는 시료 적정 전에 표준물질을 적정하여 농도를 결정합니다. 옵션을 누르면 선택되고 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>공칭 농도</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>공급업체가 표시한 적정액의 공칭 농도를 mol/L (M) 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 4자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>표준화 반응비</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>표준화 반응비는 적정액 1몰과 반응하는 표준물질의 몰수입니다. 숫자 키패드로 입력란에 비를 입력하고 &quot;저장&quot; 버튼을 눌러 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>사용자 정의 표준물질 이름</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>사전 정의된 표준물질 목록에 없는 표준물질의 이름을 입력합니다. 이름은 최대 14자의 영문자와 숫자입니다. &quot;저장&quot; 버튼을 누르면 이름이 유지되고 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>각 표준화 사이클의 표준물질 양을 지정하는 방법을 선택합니다. 한 번 입력하는 g 단위의 고정 무게나 mL 단위의 고정 부피, 또는 각 사이클 시작 시 입력하는 가변 양입니다.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>표준물질의 분자량을 g/mol 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 표준물질의 무게를 몰로 환산하는 데 사용됩니다. &quot;저장&quot; 버튼을 눌러 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>표준물질 순도</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>인증서에 표시된 표준물질의 순도를 퍼센트로 숫자 키패드를 사용해 입력란에 입력합니다. &quot;저장&quot; 버튼을 눌러 적정액 설정으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>적정액 사전 주입 부피</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>적정액 사전 주입 부피는 적정 시작 전에 시료에 한 번에 첨가되어, 종말점이 더 뒤에 있다고 알려진 경우 적정 시간을 줄입니다. 숫자 키패드로 mL 단위의 부피를 입력합니다. 0은 사전 주입 없음을 뜻합니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>최대 총 적정액 부피</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>최대 총 적정액 부피는 적정기가 한 사이클에서 분주하는 적정액의 최대 부피(mL)입니다. 종말점 없이 이 부피에 도달하면 사이클이 종료됩니다. 숫자 키패드로 부피를 입력하고 &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>사전 교반 시간은 첫 번째 적정액 주입 전에 시료를 교반하는 시간(정수 초)입니다. 숫자 키패드로 0 - 10000 사이의 값을 입력하고 &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>적정 설정</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>행을 눌러 적정 매개변수를 편집합니다. 첫 번째 행에는 적정액 설정에서 선택한 적정액이 표시됩니다. 모든 매개변수를 설정한 후 &quot;다음&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>적정 기법:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>당량점: 적정기는 적정 곡선의 모양에서, 첨가한 적정액 부피당 전극 응답 변화가 가장 큰 지점을 종말점으로 찾습니다.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>설정 종말점: 측정값이 사용자가 입력한 pH 또는 mV 값에 도달하면 적정이 멈춥니다.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>종말점 수:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>당량점은 최대 2개, 설정 종말점은 최대 3개까지 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>적정 유형:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>직접 적정: 분석 대상 물질이 완전히 반응할 때까지 시료에 적정액을 첨가합니다.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>역적정: 알려진 과량의 시약을 시료에 첨가하고, 분석 대상 물질과 반응한 후 남은 시약을 적정액으로 적정합니다.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>각 설정 종말점에 도달하는 pH 또는 mV 값을 종말점마다 하나씩 숫자 키패드로 입력합니다. pH 값은 0.00 - 14.00, mV 값은 -2000.0 - +2000.0 mV 사이입니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>표준 용액의 농도를 mol/L (M) 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 5자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>블랭크 필요</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>블랭크 적정이 필요한지 선택합니다. &quot;아니요&quot;는 블랭크를 실행하지 않고, &quot;고정&quot;은 한 번 입력한 블랭크 부피를 빼며, &quot;가변&quot;은 적정 사전 점검 화면에 &quot;블랭크 실행&quot; 버튼을 표시하여 시료보다 먼저 블랭크를 적정합니다.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>각 사이클의 결과를 계산하고 표시할 단위(농도, 퍼센트, 부피당 무게 등)를 선택합니다. 시료 양 등 이어지는 행은 선택한 단위에 따라 바뀝니다.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>결과 단위(F*소비량 mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>이 단위에서 결과는 mmol 단위의 적정액 소비량에 계수 F를 곱한 값입니다. F는 단위가 없는 수이며, 숫자 키패드로 입력하고 &quot;저장&quot; 버튼을 누릅니다. F가 1이면 결과는 mmol 단위의 소비량입니다.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>각 사이클의 시료 양을 지정하는 방법을 선택합니다. 한 번 입력하는 고정 무게나 고정 부피, 또는 각 사이클 시작 시 입력하는 가변 양입니다.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>역적정에서 첨가하는 시약 양을 지정하는 방법을 선택합니다. 농도와 부피로, 무게로, 또는 mmol 단위의 수동 계산으로 지정합니다.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>시약의 농도를 mol/L (M) 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 4자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>시약 부피</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>각 시료에 첨가하는 시약의 부피를 mL 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 5자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>시약의 분자량을 g/mol 단위로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 2자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>시약 순도</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>시약의 순도를 퍼센트로 숫자 키패드를 사용해 입력란에 입력합니다. 소수점 이하 2자리까지 입력할 수 있습니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>고정 시약 무게</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>각 시료에 첨가하는 시약의 무게를 g 단위로 숫자 키패드를 사용해 입력란에 입력합니다. &quot;저장&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>전극 교정</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>pH 전극이나 이온 선택성 전극은 1 - 5개의 표준액으로 교정합니다. 전극을 각 표준액에 차례로 담그고 화면의 지시를 따르십시오.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Redox 전극은 1점으로 교정합니다. 적정기는 알려진 전위의 표준액에 대한 상대 mV 오프셋을 기록합니다.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>전극의 최신 교정은 해당 전극을 사용하는 측정과 적정에 자동으로 사용되며, 각 교정은 교정 로그에 저장됩니다.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>적정 사전 점검</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>메소드의 블랭크가 가변이면 &quot;블랭크 실행&quot; 버튼이 표시됩니다. 누르면 시료보다 먼저 블랭크를 적정하며, 그 결과는 시료 결과에서 차감됩니다.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>전극, 적정액, 시료가 준비되었는지 확인한 후 &quot;적정 시작&quot; 버튼을 눌러 첫 번째 사이클을 시작합니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>&quot;진단&quot; 버튼은 적정기의 진단 기능과 공장 초기화로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>&quot;디스플레이&quot; 버튼은 밝기, 기기 이름, 날짜, 시간, 언어, 화면 교정 등 디스플레이 설정으로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>&quot;파일 및 정보&quot; 버튼은 펌웨어 버전과 USB 플래시 드라이브를 통한 적정기 업데이트로 이동합니다.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>&quot;알림&quot; 버튼은 유지보수 및 교정 알림 설정으로 이동합니다.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>진단 기능은 적정기의 각 부분을 검사합니다. 공장 초기화도 여기에서 할 수 있습니다. 기본 설정 메뉴에서 &quot;진단&quot; 버튼을 누른 다음 &quot;공장 초기화&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>공장 초기화는 적정기를 출고 상태로 되돌리며 모든 설정, 로그, 데이터를 삭제합니다. 시작하기 전에 적정기가 확인을 요청합니다.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>메소드 유지 옵션은 기본적으로 켜져 있습니다. 켜 두면 초기화 후에도 저장된 메소드가 유지되고, 끄면 메소드도 삭제됩니다.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>디스플레이 설정에는 화면 밝기, 기기 이름, 날짜, 시간, 사용자 인터페이스 언어, 화면 교정이 있습니다. 행을 눌러 설정을 변경합니다.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>디스플레이 밝기</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>슬라이더를 움직이거나 화살표를 눌러 화면 밝기를 설정합니다. 변경 사항은 즉시 적용되며 적정기를 꺼도 유지됩니다.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>키보드로 최대 14자의 영문자와 숫자로 적정기 이름을 입력합니다. 이름은 모든 화면 상단과 보고서에 표시됩니다. &quot;저장&quot; 버튼을 눌러 유지합니다.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>월, 일, 연도 휠을 돌려 현재 날짜를 설정한 다음 &quot;저장&quot; 버튼을 누릅니다. 날짜는 모든 화면 상단에 표시되며 모든 로그 항목과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>시, 분 휠을 돌려 현재 시간을 설정하고 12시간 또는 24시간 형식을 선택한 다음 &quot;저장&quot; 버튼을 누릅니다. 시간은 모든 화면 상단에 표시되며 모든 로그 항목과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>목록에서 사용자 인터페이스 언어를 선택합니다. 모든 화면이 즉시 선택한 언어로 바뀝니다.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>온도 입력</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>시료 온도를 얻는 방법을 선택합니다. 온도 프로브로 측정(ATC)하거나 수동으로 입력(MAN)합니다. 수동 온도는 숫자 키패드로 섭씨 단위로 입력합니다.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>화면 교정</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>화면 교정은 터치 위치를 디스플레이와 맞춥니다. &quot;교정&quot; 버튼을 누르고 화면에 나타나는 각 십자의 중심을 교정이 끝날 때까지 터치합니다.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>파일 및 정보</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>이 화면에는 적정기의 펌웨어 버전이 표시되며, USB 플래시 드라이브를 통한 펌웨어 업데이트로 이동할 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>펌웨어 업데이트가 들어 있는 USB 플래시 드라이브를 꽂고 &quot;업데이트&quot; 버튼을 누릅니다. 업데이트 중에는 적정기를 끄거나 드라이브를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>알림은 정기 작업을 사용자에게 알려 줍니다. &quot;유지보수 기한&quot;을 눌러 유지보수 알림을 설정하거나 &quot;교정 기한&quot;을 눌러 전극 유형별 교정 알림을 설정합니다.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>유지보수 기한</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>적정기가 유지보수 기한을 알리는 주기를 선택합니다. 1, 3, 6, 12개월마다 또는 알림 없음입니다.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>데이터 로그</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>적정기는 적정 로그, 적정액 로그, 교정 로그, 직접 측정 로그의 네 가지 로그를 보관합니다. 로그를 누르면 항목을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>로그의 남은 공간이 5% 이내가 되면 경고가 표시됩니다. 오래된 항목을 내보내거나 삭제하여 공간을 확보하십시오. 로그가 가득 차면 가장 오래된 항목이 최신 항목으로 대체됩니다.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>교정 로그</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>교정 로그는 표준액 최대 5개를 사용한 교정을 최대 50건 보관합니다. 각 교정에 대해 전극, 표준액, 측정값, 기울기와 오프셋, 온도, 날짜와 시간이 저장됩니다.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>최신 교정이 목록 맨 위에 표시됩니다.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>목록의 각 행에는 교정 번호(1 - 50), 전극 유형, 교정 날짜와 시간이 표시됩니다.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>행을 누르면 해당 교정의 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>&quot;내보내기&quot; 버튼은 선택한 교정을 USB 플래시 드라이브에 저장합니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>&quot;인쇄&quot; 버튼은 선택한 교정을 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>&quot;휴지통&quot; 버튼은 사용자가 확인한 후 선택한 교정을 삭제합니다.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>직접 측정 로그</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>직접 측정 로그는 측정 포인트를 최대 100개 보관합니다. 각 포인트에 대해 측정 모드, 단위가 포함된 측정값, 온도, 전극, 시료 ID, 날짜와 시간이 저장됩니다.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>목록에는 저장된 측정이 최신순으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>행을 누르면 해당 측정의 세부 정보가 보고서 형식으로 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>&quot;내보내기&quot; 버튼은 선택한 측정을 USB 플래시 드라이브에 저장합니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>&quot;인쇄&quot; 버튼은 선택한 측정을 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>&quot;휴지통&quot; 버튼은 사용자가 확인한 후 선택한 측정을 삭제합니다.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>직접 측정 로그 요약</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>이 화면에는 저장된 측정이 측정값, 온도, 전극, 시료 ID, 날짜와 시간과 함께 보고서 형식으로 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>&quot;내보내기&quot; 버튼은 요약을 USB 플래시 드라이브에 저장하고, &quot;인쇄&quot; 버튼은 인쇄하며, &quot;뒤로&quot; 버튼은 목록으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>메소드</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>이 화면에는 저장된 메소드가 나열됩니다. 적정기는 최대 10개의 메소드를 보관합니다. &quot;새 메소드 생성&quot; 버튼은 새 메소드 설정을 시작합니다.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>자물쇠 아이콘은 비밀번호로 보호된 메소드를 나타냅니다. 메소드를 편집하기 전에 비밀번호를 묻습니다.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>메소드를 누르면 적정 사전 점검 화면으로 이동하여 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>메소드를 길게 누르면 주요 매개변수를 빠르게 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>&quot;편집&quot; 아이콘은 해당 메소드의 메소드 편집 메뉴를 엽니다.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>메소드를 생성하려면 &quot;새 메소드 생성&quot; 버튼을 누르고 이름과 필요하면 비밀번호를 입력한 다음 전극, 적정액, 적정을 설정합니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>&quot;인쇄&quot; 버튼은 저장된 모든 메소드를 인쇄합니다.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>메소드가 들어 있는 USB 플래시 드라이브를 꽂으면 적정기가 홈 화면에서 가져오기를 제안합니다.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>&quot;가져오기&quot; 버튼은 USB 플래시 드라이브의 메소드를 적정기로 복사합니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>&quot;내보내기&quot; 버튼은 저장된 메소드를 USB 플래시 드라이브로 복사합니다.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>메소드 편집</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>편집 메뉴에는 메소드에서 변경할 수 있는 부분이 나열됩니다. 버튼을 눌러 해당 부분을 편집합니다.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>&quot;전극 편집&quot; 버튼은 메소드의 전극 설정을 엽니다.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>&quot;적정액 편집&quot; 버튼은 메소드의 적정액 설정을 엽니다.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>&quot;적정 편집&quot; 버튼은 메소드의 적정 설정을 엽니다.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>&quot;저장&quot; 버튼을 누르면 적정기가 변경 사항이 메소드에 저장되었음을 확인합니다.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>&quot;편집 완료&quot; 버튼은 편집 메뉴를 닫고 메소드 목록으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>&quot;메소드 복사&quot; 버튼은 메소드의 사본을 새 이름으로 저장합니다.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>&quot;메소드 삭제&quot; 버튼은 사용자가 확인한 후 메소드를 삭제합니다.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>뷰렛</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>뷰렛 화면에서는 뷰렛의 설정과 유지보수를 합니다.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>설치된 뷰렛의 크기를 선택합니다: 10, 20 또는 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>뷰렛 설치 날짜를 입력하면 적정기가 유지보수 시기를 알려 줍니다.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>세척 사이클은 뷰렛을 채우고 비웁니다. 세척 횟수를 1 - 10 중에서 선택하고 &quot;세척&quot; 버튼을 누릅니다. &quot;정지&quot; 버튼은 세척을 끝냅니다.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>분주 부피는 &quot;분주&quot; 버튼이 연속으로 분주할지 설정 부피를 분주할지 선택합니다.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>연속 분주에서는 &quot;분주&quot; 버튼을 누르고 있는 동안 적정액이 분주됩니다.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>설정값을 사용하면 &quot;분주&quot; 버튼을 누를 때마다 해당 고정 부피가 분주됩니다.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>뷰렛 설치 날짜</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>월, 일, 연도 휠을 돌려 뷰렛 설치 날짜를 설정한 다음 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>분주 부피</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>&quot;분주&quot; 버튼이 적정액을 분주하는 방식을 선택합니다: 연속 또는 설정값.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>연속: &quot;분주&quot; 버튼을 누르고 있는 동안 적정액이 분주됩니다.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>설정값: 숫자 키패드로 mL 단위의 부피를 입력합니다. &quot;분주&quot; 버튼을 누를 때마다 해당 부피가 분주됩니다.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>측정 판독 모드</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>이 화면에는 전극의 실시간 측정값이 단위 및 온도와 함께 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>&quot;전극&quot; 버튼은 직접 측정의 전극 설정을 엽니다.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>&quot;교정&quot; 버튼은 전극 교정을 시작합니다.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>&quot;저장&quot; 버튼은 현재 측정값을 직접 측정 로그에 저장합니다.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>&quot;교반&quot; 버튼을 눌러 교반기를 켜거나 끄고, 길게 눌러 교반 속도를 설정합니다.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>직접 측정의 측정 모드를 선택합니다: pH, Redox 또는 ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>최대 14자의 전극 이름을 입력합니다.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>pH의 경우 분해능 0.1, 0.01 또는 0.001과 교정에 사용할 완충액 그룹 USA (1.68, 4.01, 7.00, 10.01, 12.46) 또는 DIN (1.68, 4.01, 6.86, 9.18)을 선택합니다.</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>ISE의 경우 이온 선택성 전극 유형을 Pyxen Scientific 전극 중 하나 또는 일반 유형 X-, X+, X-2, X+2 중 하나로 선택한 다음 유효 숫자와 결과 단위를 선택합니다.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>교반 속도를 선택합니다: 매우 느림, 느림, 중간(기본값), 빠름, 매우 빠름 또는 교반 안 함.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>저장되는 각 측정에 수동 입력 또는 자동 증가 방식으로 시료 ID를 붙일지 선택합니다.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>시료 ID - 자동 증가</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>키보드로 최대 10자의 영문자와 숫자로 접두사를 입력합니다. 적정기가 &quot;_001&quot;부터 시작하는 일련번호를 붙이므로 시료 이름은 예를 들어 &quot;Sample_001&quot;, &quot;Sample_002&quot; 등이 됩니다. &quot;저장&quot; 버튼을 눌러 접두사를 유지합니다.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>시료 ID - 수동</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>키보드로 시료의 식별자를 입력합니다. 식별자는 결과와 함께 저장됩니다. &quot;저장&quot; 버튼을 눌러 유지합니다.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>메소드 생성</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>1 - 14자의 메소드 이름을 입력합니다.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>필요하면 1 - 14자의 비밀번호를 입력합니다. 비밀번호가 있는 메소드는 비밀번호를 입력한 후에만 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>&quot;취소&quot; 버튼은 메소드를 생성하지 않고 화면을 닫습니다.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>&quot;저장&quot; 버튼은 이름과 비밀번호를 유지합니다.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>이어서 메소드의 전극, 적정액, 적정 설정을 진행합니다.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>&quot;다음&quot; 버튼을 눌러 설정의 다음 부분으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>설정이 끝나면 &quot;메소드 저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>적정기가 메소드가 저장되었음을 확인하며, 이후 메소드 섹션에 나열됩니다.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 유형</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>사용 중인 이온 선택성 전극을 Pyxen Scientific 전극 중에서 선택합니다. 그러면 적정기가 측정할 이온과 그 전하를 알게 됩니다.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>다른 전극의 경우 일반 유형을 선택합니다: 전하 -1 이온은 X-, 전하 +1 이온은 X+.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>직접 측정 단위</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>이온 선택성 측정의 농도를 표시할 단위(M, mM, mg/L, ppm 등)를 선택합니다.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>사전 정의된 적정액 목록에서 적정액을 선택하거나, &quot;사용자 정의&quot;를 선택해 최대 14자의 영문자와 숫자로 이름을 입력합니다.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>적정액 표준화에 사용할 표준물질을 사전 정의된 목록에서 선택하거나, &quot;사용자 정의&quot;를 선택해 최대 14자의 영문자와 숫자로 이름을 입력합니다.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>교반 속도</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>교반 속도는 시료와 전극에 맞게 적정을 최적화하도록 설정합니다. 이상적인 교반 속도는 큰 소용돌이, 많은 기포, 전극 성능과 시료 무결성에 영향을 줄 수 있는 튐을 일으키지 않으면서 시료 용액을 가장 효율적으로 혼합합니다. 대부분의 시료에는 중간 속도가 적합합니다.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>pH 교정(교정 용액 표준값 저장 화면)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>교정 표준액의 해당 온도에서의 pH 값(0.00 - 14.00)을 숫자 키패드로 입력하고 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>pH 교정(교정 포인트 성공 화면)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>교정 포인트가 기록되었습니다. 다음 완충액으로 교정하려면 &quot;다음&quot; 버튼을, 교정을 끝내려면 &quot;완료&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>pH 교정(교정 결과 화면)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>이 화면에는 교정 결과인 전극의 기울기와 오프셋이 표시됩니다. 교정을 사용하려면 &quot;승인&quot; 버튼을 누릅니다. 교정은 교정 로그에 저장됩니다.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>교정 요약</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>교정 요약에는 전극, 사용한 표준액과 측정값, 교정의 기울기와 오프셋이 표시됩니다. &quot;인쇄&quot; 버튼을 눌러 인쇄하거나 &quot;뒤로&quot; 버튼을 눌러 돌아갑니다.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>pH 교정(강제 승인 화면)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>pH 교정 중 적정기는 pH 전극이 안정되었을 때 이를 표시합니다. 적정기에 설정된 안정성 기준을 무시하는 옵션이 있습니다. &quot;강제 승인&quot; 버튼을 누르면 안정성 기준에 도달하기 전의 현재 전극 상태를 받아들이고 pH 완충액 값의 편집 또는 승인으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>pH 교정(편집 및 승인)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>적정액 표준화 사전 점검</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>전극, 적정액, 표준물질이 준비되었는지 확인한 후 &quot;시작&quot; 버튼을 눌러 첫 번째 표준화 사이클을 시작합니다.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>사이클 화면</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>화면 상단에는 메소드 이름과 사이클 상태가 표시됩니다.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>그래프에는 기록 중인 적정 곡선이 현재 pH 또는 mV와 분주된 적정액 부피와 함께 표시됩니다.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>완료된 사이클의 결과는 오른쪽에 나열됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>&quot;사이클 정지&quot; 버튼은 진행 중인 사이클을 정지합니다.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>&quot;교반기&quot; 버튼을 눌러 교반기를 켜거나 끄고, 길게 눌러 교반 속도를 설정합니다.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>사이클이 완료되면 &quot;사이클 실행&quot; 또는 &quot;다음 사이클 실행&quot; 버튼을 눌러 다음 사이클을 시작하거나 &quot;완료&quot; 버튼을 눌러 요약으로 이동합니다.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>표준화 요약</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>결과 표에는 사이클마다 사이클 번호, 시료 ID, 결과, 종말점 부피, 초기 pH가 나열됩니다.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>포함된 사이클의 평균과 RSD는 표 끝에 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>&quot;인쇄&quot; 버튼은 요약을 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>&quot;다음&quot; 버튼은 표준화를 승인하고 그 결과를 적정액 농도로 사용합니다.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>&quot;뒤로&quot; 버튼은 표준화를 반복하도록 돌아갑니다.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>적정 요약</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>적정 결과는 적정 로그에 자동으로 저장됩니다.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>결과 표에는 사이클마다 사이클 번호, 시료 ID, 결과, 종말점 부피가 나열됩니다.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>포함된 사이클의 평균과 RSD는 표 아래에 표시됩니다.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>표를 끌거나 스크롤 막대를 사용해 모든 사이클을 확인합니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>&quot;인쇄&quot; 버튼은 적정 요약을 결과와 함께 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>&quot;반복&quot; 버튼은 같은 메소드로 적정을 다시 실행합니다.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>적정 로그</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>적정 로그는 사이클이 최대 5개인 적정을 최대 100건, 각 사이클의 원시 데이터와 함께 보관합니다.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>목록에는 저장된 적정이 최신순으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>목록의 각 행에는 적정 번호, 메소드 이름, 날짜와 시간이 표시됩니다.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>행을 누르면 해당 적정의 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>&quot;내보내기&quot; 버튼은 선택한 적정을 USB 플래시 드라이브에 저장하고 &quot;인쇄&quot; 버튼은 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>&quot;휴지통&quot; 버튼은 사용자가 확인한 후 선택한 적정을 삭제합니다.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>적정액 로그</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>적정액 로그는 사이클이 최대 5개인 표준화를 최대 100건 보관합니다.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>각 사이클의 원시 데이터는 표준화와 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>목록에는 저장된 표준화가 최신순으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>목록의 각 행에는 표준화 번호, 적정액 이름, 날짜와 시간이 표시됩니다.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>행을 누르면 해당 표준화의 세부 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>&quot;내보내기&quot; 버튼은 선택한 표준화를 USB 플래시 드라이브에 저장합니다.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>&quot;인쇄&quot; 버튼은 선택한 표준화를 인쇄합니다.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>&quot;휴지통&quot; 버튼은 사용자가 확인한 후 선택한 표준화를 삭제합니다.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>ISE 교정</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>이 화면에는 표준물질 농도, mV 측정값, 온도와 그 출처(수동 값은 MAN, 온도 프로브는 ATC), 상태(안정화 중 또는 준비됨)가 표시됩니다.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>전극이 안정성 기준에 도달하기 전에 측정값을 받아들이려면 &quot;강제 승인&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Redox 교정</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Redox 전극을 표준액에 담그고 알려진 전위를 -2000.0 - +2000.0 mV 범위에서 mV 단위로 입력합니다. 적정기는 측정값과의 차이를 상대 mV 오프셋으로 기록합니다. &quot;저장&quot; 버튼을 눌러 마칩니다.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE는 각 주입마다 원하는 전극 응답 변화(mV)입니다. 숫자 키패드로 입력란에 값을 입력합니다. &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin은 한 번의 주입으로 첨가하는 적정액의 최소 부피(mL)입니다.  숫자 키패드로 입력란에 값을 입력합니다.  &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax는 한 번의 주입으로 첨가하는 적정액의 최대 부피(mL)입니다.  숫자 키패드로 입력란에 값을 입력합니다.  &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>안정성 기준 dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt는 전극의 드리프트(mV/분)로, 이 값보다 작으면 측정값이 안정된 것으로 간주됩니다.  숫자 키패드로 입력란에 값을 입력합니다.  &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>최소 응답 시간 tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin은 주입 후 측정값을 읽기 전까지 적정기가 기다리는 최소 시간(초)입니다.  숫자 키패드로 입력란에 값을 입력합니다.  &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>최대 응답 시간 tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax는 주입 후 적정기가 안정된 측정값을 기다리는 최대 시간(초)입니다.  숫자 키패드로 입력란에 값을 입력합니다.  &quot;저장&quot; 버튼을 눌러 사용자 정의 화면으로 돌아갑니다. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>임계값은 적정 곡선의 피크가 당량점으로 검출되기 위해 도달해야 하는 dE/dV의 최소 절댓값(mV/mL)입니다. 숫자 키패드로 값을 입력하고 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>반응비</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>시약 반응비는 역적정에서 첨가한 시약 1몰과 반응하는 분석 대상 물질의 몰수입니다. 숫자 키패드로 비를 입력하고 &quot;저장&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>교정 기한</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>전극 유형별로 적정기가 교정 기한을 알리는 간격을 시간 단위로 입력합니다. 0을 입력하면 알림이 꺼집니다.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>기지 첨가 적정액의 농도를 입력하고 단위를 선택합니다: M, mM 또는 mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>mg/L 단위의 농도에는 적정액의 분자량(g/mol)도 필요합니다. 이를 위해 표시되는 행에 입력하십시오.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - 적정 설정</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>행을 눌러 다중 기지 첨가(MKA)의 매개변수를 편집합니다. 모든 매개변수를 설정한 후 &quot;다음&quot; 버튼을 누릅니다.</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>첫 번째 행에는 기지 첨가로 사용하는 적정액이 표시됩니다.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>총 용액 부피는 시료에 첨가한 이온 세기 조정제(ISA)를 더한 부피(mL)입니다.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>예를 들어 50.00 mL 시료에 ISA 2.00 mL를 첨가하면 총 용액 부피는 52.00 mL입니다.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>블랭크 농도 필요</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>블랭크 농도가 필요한지 선택합니다.  &quot;예&quot;는 결과에서 블랭크 농도를 뺍니다.  &quot;아니요&quot;는 측정된 결과를 그대로 사용합니다.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>사이드바입니다. UI의 다른 모든 요소는 여기에서 접근합니다</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>여기에 기기 이름이 표시됩니다</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>여기에 현재 시간과 날짜가 표시됩니다</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>이 레이블은 현재 콘텐츠의 이름을 나타냅니다</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>애플리케이션의 주요 콘텐츠가 이 영역에 표시됩니다</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>메뉴, 기기 측정값 표시, 그래프, 요약 표 등의 요소가 있습니다</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>사용자는 대부분의 시간 동안 여기에서 애플리케이션을 조작합니다</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>적정액 농도</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 0.00001 - 10,000 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>적정액 로그</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>적정액 분자량</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0.01 - 100,000 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>적정액 설정 | 2/3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 새 설정으로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>다음: 적정 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>적정액 표준화</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>사용자 정의 적정액 이름</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>적정액 이름</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>적정액 이름은 필수입니다</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>적정액 ID</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>공칭 농도</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>잘못된 값입니다.  0.0001 - 100.0 사이의 값을 소수점 이하 최대 4자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>잘못된 값입니다.  0.1 - 100000.0 사이의 값을 소수점 이하 최대 4자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>0.00 - 14.00 사이의 pH 값을 입력하십시오</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>- 2000.0 - +2000.0 mV 사이의 mV 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>표준화 반응비</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
 0.0001 - 100.0, 소수점 이하 최대 4자리.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>사용자 정의 표준물질 이름</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지
입력하십시오.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>표준물질 이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>표준물질 양</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>고정 표준물질 부피</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>고정 표준물질 무게</translation>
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
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
0.00001 - 1000.0, 소수점 이하 최대 5자리.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>표준물질 분자량</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다.  0.01 - 100,000 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>표준물질 순도</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0.01 - 100.00 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>표준물질 농도</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.0001 - 100.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.1 - 100000.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>적정액 사전 주입 부피</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0 - 뷰렛 크기 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>최대 총 적정액 부피</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0 - 100 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>잘못된 값입니다. 0 - 10,000 사이의 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>사이클 번호 1 | 실행 중</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>사이클 정지</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>사이클 번호 </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | 실행 중</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | 완료</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1번째 사이클</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2번째 사이클</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3번째 사이클</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>번째 사이클</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>실행 </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>1번째 사이클 실행</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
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
        <translation>부피</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>적정액 표준화</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>부피</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>새 적정 시작</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>적정 실행</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>마지막 적정 반복</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>저장된 메소드 사용</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>전극</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>적정액</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>적정</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>마지막 적정</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>교정됨</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>표준화됨</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>새 적정 설정 과정</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>적정 설정은 3단계로 이루어집니다</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>전극 설정</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>적정액 설정</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>적정 설정</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>설정 시작</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>적정액 설정 | 2/3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 새 설정으로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>다음: 적정 설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>적정액 표준화</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>메소드 저장</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>메소드로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>메소드로 저장해도 적정을 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>예, 메소드 저장</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>메소드 저장</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>메소드 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 비밀번호입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>이미 사용 중인 메소드 이름입니다</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>메소드 저장됨</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>메소드가 다음 이름으로
저장되었습니다</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>메소드 이름</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>비밀번호(선택 사항)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>메소드가 다음 이름으로
저장되었습니다</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>센서 교정</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>센서를 교정
하시겠습니까?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>정확한 측정을 위해 센서 교정을 적극 권장합니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>센서 교정</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>전극을 첫 번째 완충 용액에 담그고 아래의 교정 아이콘을 누르십시오.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>센서가 교정되었습니다.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>적정액을 표준화하시겠습니까?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>정확한 측정을 위해 적정액 표준화를 적극 권장합니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>적정액 표준화</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>적정액을 표준화
하시겠습니까?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>정확한 측정을 위해 적정액 표준화를 적극 권장합니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>적정액 표준화 | 사전 점검</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>아래의 적정액 표준화 버튼을 누르기 전에 전극이 시료 용액에 담겨 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>표준화</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>적정액 표준화됨</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>적정액이 표준화되었습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH 적정 | 사전 점검</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>아래의 적정 시작 버튼을 누르기 전에
 전극이 시료 용액에 담겨 있는지
 확인하십시오.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>적정 시작 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>블랭크 실행</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>적정 요약</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>유형: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>메소드 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>적정액 이름, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>센서 이름</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>평균 포함</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>평균 결과 (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>적정 반복</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>메소드</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>이 메소드는 비밀번호로 보호되어 있습니다. 변경하려면 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>이름 편집 | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>메소드 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지  입력하십시오.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>비밀번호와 비밀번호 확인이 일치해야 합니다</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 비밀번호입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>이미 사용 중인 이름입니다</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>메소드 저장됨</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>메소드가 다음 이름으로
저장되었습니다 - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>메소드 이름</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>비밀번호(선택 사항)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>비밀번호 제거</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>메소드 1 - Mayo이(가) 새 설정으로 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>메소드 삭제</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>메소드를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>메소드 삭제됨</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>메소드가 삭제되었습니다</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>이 메소드를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>메소드 01 - Mayo | 사전 점검</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>아래의 적정 시작 버튼을 누르기 전에
 전극이 시료 용액에 담겨 있는지
 확인하십시오.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>블랭크 실행</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>적정 시작</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>표준화</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>메소드 빠른 보기</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>메소드 편집</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>메소드 사용</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB 드라이브 감지됨</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>메소드가 있는 USB가 감지되었습니다. 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>설치할 메소드는 다음 화면에서 선택합니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB 드라이브 감지됨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>전송이 완료될 때까지 USB 드라이브를 분리하지 마십시오. 이 과정은 약 2분 정도 걸립니다.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>메소드 보기</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>메소드가 설치되었습니다.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>이제 USB 드라이브를 분리해도 됩니다</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>데이터 관리자가 없습니다</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>먼저 적정 또는 표준화를 선택하십시오</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>메소드의 최대 적정액 부피가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>메소드에 종말점이 없습니다</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>뷰렛 크기가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>칭량 시료의 밀도는 0보다 커야 합니다</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>메소드의 시료량이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>분주 부피는 0 mL보다 커야 합니다</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>뷰렛 및 프로브 컨트롤러의 응답이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>적정 로그</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>직접 적정</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>역적정</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>암모니아 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>암모늄 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>브롬화물 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>카드뮴 (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>칼슘 (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>이산화탄소 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>염화물 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>염소 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>구리 (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>시안화물 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>불화물 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>플루오로붕산염 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>요오드화물 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>납 (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>질산염 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>칼륨 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>은 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>나트륨 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>황화물 (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>계면활성제</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>티오시안산염 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1가 음이온 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1가 양이온 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>2가 음이온 (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>2가 양이온 (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>종말점 값</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>0.00 - 14.00 사이의 pH 값을 입력하십시오</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>-2000.0 - +2000.0 mV 사이의 mV 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>첫 번째 종말점</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>두 번째 종말점</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>세 번째 종말점</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>블랭크 필요</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>잘못된 값입니다.  0.00000 - 1000 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>블랭크 농도 필요</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>수동 입력</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>결과 단위</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>잘못된 값입니다. 0.0001 - 1000 사이의 값을 소수점 이하 최대 4자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*소비량 mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>사용자 정의</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>반응비</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
 0.0001 - 100.0, 소수점 이하 최대 4자리.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>시약 반응비</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
 0.00001 - 1000.0, 소수점 이하 최대 5자리.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>적정액 반응비</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>시약 양</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>수동 계산</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>잘못된 값입니다.  0.001 - 10,000 사이의 값을 소수점 이하 최대 3자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>시약 분자량</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다.  0.01 - 100,000 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>시약 순도</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0.01 - 100.00 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>고정 시약 무게</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
0.00001 - 1000.0, 소수점 이하 최대 5자리.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>시약 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 0.00001 - 1000.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>시약 농도</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>잘못된 값입니다.  0.0001 - 100.0 사이의 값을 소수점 이하 최대 4자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>시료 분자량</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다.  0.01 - 100,000 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>시료 양</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>고정 시료 무게</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
0.00001 - 1000.0, 소수점 이하 최대 5자리.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>고정 시료 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>제공량 번호</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>제공량</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>잘못된 값입니다. 다음 범위로 입력하십시오:
0.001 - 1000.0, 소수점 이하 최대 3자리.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>시료 밀도</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>잘못된 값입니다. 0.001 - 100.0 사이의 값을 
소수점 이하 최대 3자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>적정액 사전 주입 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0 - 뷰렛 크기 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>최대 총 적정액 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>잘못된 값입니다. 0 - 100 사이의 값을 소수점 이하 최대 2자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>사전 교반 시간</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>잘못된 값입니다. 0 - 10,000 사이의 값을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>시료 ID - 수동</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>시료 ID - 자동 증가</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>시료 ID는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>특수 문자는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 10자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>잘못된 이름입니다. 영문자와 숫자로 최대 14자까지 입력하십시오.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>시료 ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>적정 설정 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 초</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> 시료 분자량 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> 시료 양 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> 시료 밀도 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 새 설정으로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>메소드 생성</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>적정 실행</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>적정 설정 | 3/3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> 반응비 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> 시료 무게 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> 시료 양 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> 시료 밀도 값은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>메소드 생성</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>메소드 업데이트됨</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - 새 설정으로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>다음: 설정 저장</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>적정 요약</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>MKA 반복</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>적정 반복</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>메소드가 다음 이름으로
저장되었습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation>총 용액 부피</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>잘못된 값입니다. 1 - 10000 사이의 값을 소수점 이하 최대 3자리로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>수동 입력</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>표준화</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>당량점</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>설정 종말점</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>고정 무게</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>가변 무게</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>고정 부피</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>가변 부피</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>신속</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>교반 안 함</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>직접 적정</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>역적정</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>가변</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>수동 계산</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>수동 부피</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>수동 무게</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>역적정 블랭크</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>자동 증가</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm(무게 기준)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>소비량 mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*소비량 mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>암모니아 (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>암모늄 (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>브롬화물 (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>카드뮴 (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>칼슘 (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>이산화탄소 (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>염화물 (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>염소 (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>구리 (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>시안화물 (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>불화물 (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>플루오로붕산염 (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>요오드화물 (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>납 (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>질산염 (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>칼륨 (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>은 (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>나트륨 (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>황화물 (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>계면활성제</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>티오시안산염 (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>1가 음이온 (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>1가 양이온 (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>2가 음이온 (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>2가 양이온 (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>염화나트륨 (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB 드라이브 감지됨</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>메소드가 있는 USB가 감지되었습니다. 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>설치할 메소드는 다음 화면에서 선택합니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>제공되지 않음:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>잘못된 값입니다. 0.1 - 100.0 사이의 값을 소수점 이하 최대 1자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>최소 주입량</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>잘못된 값입니다.  0.001 - 10.000 사이의 값을 소수점 이하 최대 3자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>최대 주입량</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>안정성 기준 dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>잘못된 값입니다. 0.1 - 200.0 사이의 값을 소수점 이하 최대 1자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>최소 응답 시간 tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>잘못된 값입니다. 1 - 150 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>최대 응답 시간 tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>잘못된 값입니다. 1 - 15000 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>잘못된 값입니다. 1 - 20000 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>사용자 정의 공정 제어</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>저장 후 실행</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>잘못된 값입니다. 0.00001 - 1000.0 사이의 값을 소수점 이하 최대 5자리로 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>값을 입력하십시오</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>값은 0보다 커야 합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>가변 무게</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>값을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>시료 무게</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>시료 부피</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>표준 무게</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>표준 부피</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>QML 버전</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>코어 버전</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>MSP 버전</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>모든 보고서 생성</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>눌러서 계속</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>설정 시작</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>메소드 거부됨</translation>
    </message>
</context>
</TS>
