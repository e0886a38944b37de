<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CDownloader</name>
    <message>
        <source>The server did not answer in time (%1 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>スペック外</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>概要 / 統計データ                            ファイル生成日時:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>概要:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>日時（YY/MM/DD)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>読取数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注記:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore it from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 - User: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: the folder holds user administration files that were not part of this backup. Choose an empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq4Lcd</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the scratch file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the scratch file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the scratch file back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Def.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4Lcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jCase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4LcdMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4Mu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4LcdMuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4MuH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4LcdMuE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4LcdMuEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaSu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaMu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jCase11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jCase36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaMuTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaRTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v4AduRiZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PexaRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4MuV5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q4MuHV5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v4AduRiZ RTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
