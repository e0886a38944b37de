<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名稱</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>應用程式名稱</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferences dialog page by page with profiles and the settings exchange file; template buttons for series configuration behind a hashed administrator password; about box.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu and Q5 loggers: reading, decoding, data files and the configuration tab.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd loggers: configuration, password and display settings, write and verify.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - User administration with hashed passwords and the audit trail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Main window, logger tree, status panel and automatic saving.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - 逐頁設定的偏好設定對話方塊，含設定檔及設定交換檔；以雜湊管理員密碼保護、用於批次設定的範本按鈕；關於對話方塊。&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu 與 Q5 記錄器：讀取、解碼、資料檔及設定分頁。&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd 記錄器：設定、密碼與顯示設定、寫入與驗證。&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - 使用雜湊密碼的使用者管理及稽核軌跡。&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - 主視窗、記錄器樹狀清單、狀態面板及自動儲存。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>VexloManager 開發團隊</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>記錄器已移除。</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>此項目是文件，並非已連接的記錄器。</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>讀回的標頭不一致。</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>記錄器上的 PDF 不一致。</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>記錄器時鐘未設定。</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>記錄器設定正在進行中。</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>此程式無法設定這台記錄器。</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>無法寫入記錄器。</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>記錄器的記憶體檔案已不存在。</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>無法為這台記錄器繪製記錄器端 PDF 範本。</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>記錄器保存的是「%1」，而不是所要求的「%2」。</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>寫入記錄器前無法記錄此次運行：%1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>未傳送任何內容至記錄器：無法讀取其狀態，或其狀態在此期間已變更。</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>伺服器回應狀態 %1。</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>伺服器傳送超過 %1 位元組：已停止傳輸。</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>伺服器 %1 秒內未傳送任何資料。</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>伺服器未在 %1 秒內完成回應：已停止傳輸。</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>伺服器的回應在 %1 位元組後中斷。</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>沒有要寫入 %1 的內容</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>未提供設定或檔名。</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>沒有可匯出的設定。</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>此檔案不是設定檔。</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>此檔案不含任何設定。</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>無法將設定寫入 %1。</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>沒有名為 %1 的設定。</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>未設定校準檔案的資料夾。</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>無法寫入校準檔案：%1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>這不是校準檔案：%1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>已拒絕校準檔案 %1：%2 不是有限數值</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及其他 %2 項</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>此檔案未載明程式版本（Settings/appVersion）：其中沒有本程式讀取的設定。</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>此檔案含有 %1 個設定檔；程式最多保留 %2 個。</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>此檔案沒有本程式讀取的設定。</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>匯入的設定將佔用 %1 KB，超過設定檔案可容納的 %2 KB。</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>未採用，值的類型錯誤；保留其目前的值：%1。</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>不是本程式的設定，已略過：%1。</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>檔案中沒有，保留其目前的值：%1。</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>設定含有 %1 個設定檔；程式保留前 %2 個，下次儲存設定時只會保留這些。</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>設定檔 %1 已被截斷；在設定完整儲存之前，不會寫入任何內容。</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>記錄器類型:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>目前韌體版本:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新韌體檔案:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新韌體版本:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>檢查韌體</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>韌體升級... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>無法從此檔案讀取韌體版本。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷程記錄</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>無法連線更新伺服器：沒有回應（網路遭封鎖？）</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>升級失敗: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>記錄器的設定保存在 %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>更新期間對話方塊已關閉。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>等待記錄器重新開機...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>記錄器未為升級而重新啟動。</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>準備韌體升級</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>記錄器未以升級模式重新連線。</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>上傳後記錄器未重新啟動。</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>這台記錄器不支援韌體更新。</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>記錄器未連接。</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>無法從檔案讀取韌體版本。</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>無法將記錄器的設定儲存到 %1。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>上傳韌體</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>重新啟動記錄器</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>記錄器已中斷連接。</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>無法將升級請求寫入記錄器。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>正在上傳韌體...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>無法轉換 HEX 檔案。</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>無法設定記錄器的時鐘。</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>無法將韌體寫入記錄器。</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>上傳後記錄器未重新連線。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>正在重新設定記錄器...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>無法載入已儲存的設定。</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>沒有可寫入設定的主視窗。</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>無法將設定寫回記錄器。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>升級完成...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>正在連線更新伺服器...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>此裝置 / 版次沒有可用的線上韌體</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>無法連線更新伺服器：沒有網路，或遭防火牆 / Proxy 封鎖</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>伺服器正常，最新韌體：%1 - 下載中...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>更新伺服器遭封鎖：非預期的回應（公司 Proxy 或登入頁面？）</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>韌體已下載：%1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>主視窗未顯示已還原的設定。</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>在設定寫回之前，另一台記錄器已成為目前的記錄器。</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>此韌體檔案屬於另一個記錄器系列。</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>更新進行中，無法更改韌體檔案。</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>記錄器重新連線時仍為韌體 %1，而非 %2。</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>韌體檔案在選取後已變更：現在為 %1，而非 %2。</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>請務必選擇正確的本地時區。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>若要變更時區，請前往「偏好設定」</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD 選單</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>目前數值</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>警報</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># 記錄數</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 時間</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD 選項</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>顯示警報</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/濕度交替</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>濕度大 / 温度小</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>顯示温度/30秒</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 範圍</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>設定最大 / 最小</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>記錄器保存的最大值 %1 與最小值 %2 在感測器範圍 %3 至 %4 內不構成有效範圍：欄位中顯示的是按「確定」後寫入的範圍。</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>%1 處的記錄器已不是讀取的那一台。</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>記錄器未在 %1 中給出即時讀數。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>此記錄器系列沒有資料檔。</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>此記錄器系列沒有記錄器端 PDF。</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>此記錄器系列無法設定。</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>此記錄器系列不接受指令。</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>這台記錄器不支援韌體更新。</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>記錄器的檔案 %1 已不存在。</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>記錄器的檔案 %1 未包含寫入其中的韌體。</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>此韌體映像檔為 %1 映像檔；這台記錄器需要 %2 映像檔。</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>此韌體映像檔有 %1 位元組；這台記錄器所需的 %2 映像檔有 %3 位元組。</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 不是「.hex」韌體檔案。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>無法開啟韌體檔案 %1。</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>無法開啟韌體映像檔 %1。</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>韌體映像檔位址 0x%1 的總和檢查碼與其位元組不符。</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>韌體映像檔沒有版本：其主版本號為 0。</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>記錄器在 %1 旁沒有可接收韌體的「.TXT」檔案。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>韌體檔案第 %1 行不是 Intel HEX 記錄。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>韌體檔案第 %1 行記錄的總和檢查碼不符。</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>韌體檔案未以結束記錄「:00000001FF」結尾。</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>無法開啟記錄器範本 %1。</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>記錄器範本太大，超出記錄器的欄位表。</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>記錄器範本缺少欄位 %1。</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>記錄器範本的%2缺少欄位 %1。</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>記錄器範本的欄位 %1 沒有寬度。</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>取樣曲線</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>第二條取樣曲線</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>書簽</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>警報線 %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>韌體映像檔 %1 已存在，且與 %2 的映像檔不同：未予取代。請移動或刪除它，然後重新選擇 HEX 檔案。</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>韌體檔案不含此記錄器的韌體：其記錄未涵蓋位於 0x%1 的程式碼起點。</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>韌體檔案不含此記錄器的韌體：其記錄未涵蓋位於 0x%1 的版本區塊。</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>韌體檔案沒有自己的校驗和：其記錄未涵蓋 0x%1。</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>韌體映像檔沒有版本：其版本區塊已被清除。</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>韌體映像檔不含韌體：其程式碼區已被清除。</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>此韌體檔案屬於另一個記錄器系列。</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>韌體檔案的名稱未說明其所屬的記錄器系列，且 %1 映像檔無法從位元組與其他系列的映像檔區分。只接受依製造商命名其映像檔的方式命名、以 %2 開頭的檔案。</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>此磁碟區上的記錄器不是先前讀取的那一台：其系列、型號或序號自那時起已變更。未寫入任何內容：請重新插入以讀取。</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>無法寫入韌體映像檔 %1：%2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>伺服器上找不到校準檔案。</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>無法從伺服器載入校準檔案。</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>伺服器上找不到升級資訊:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>本應用程式已是最新版本: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>強制更新</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>有新版本可用: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>是否要進行此升級？</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>重新載入記錄器: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>未讀取記錄器：%1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>校準檔案不是所要求的檔案: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>檔案已成功儲存:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>使用者管理未變更：無法寫入稽核軌跡。</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>此主路徑不存在：%1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>未寫入 %1。</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>未寫入 %1：%2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>無法讀取設定檔 %1；程式使用預設設定。</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>無法將其另存備份：%1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>其內容已另存為 %1。</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>使用者管理維持啟用，使用使用者檔案 %1。</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>找不到設定檔 %1；程式使用預設設定。</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>它在使用者管理資料夾的名稱中被截斷，只剩下「%1」：使用者管理保持開啟，在設定檔重新指明該資料夾之前，任何人都無法登入。</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>尚未記錄於稽核軌跡：%1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>無密碼</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>再次輸入新密碼</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>此記錄器 / 檔案受密碼保護。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數 &amp; 配置</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>設備類型:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度單位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範圍:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啓:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多次使用</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設置</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>濕度 ％R.H.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>超出參數.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設置</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>文件被建於:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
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
        <translation>最大濕度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小濕度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均濕度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均活躍温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>參數内時間:</translation>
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
        <translation>開啓 時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止 時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>文件建立:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始計時</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度.</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記錄已滿</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止計時</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>時間/日期 (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>#記錄數</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>很高:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>低:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>很低:</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>N</source>
        <translation>中</translation>
    </message>
    <message>
        <source>L</source>
        <translation>低</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序號:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)，已在Vexlo環境試驗箱中測試。</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>單次使用 內部温度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>多次使用 温度/濕度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>多次使用 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>多次使用 內部温度</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo 病毒熱處理記錄    檔案建立:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質報告                 文件被建於:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>準確度聲明: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>所用參考設備可追溯至美國國家標準與技術研究院 (NIST)。設備:</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延時開啓中</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日期:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定行程時長:</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>未顯示這台記錄器的任何通道：報告將沒有頁面。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>此q4Lcd於0%RH至90%RH範圍內精度為±2.0%RH。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為±0.2°C，解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>此q4Lcd於-40°C至+130°C範圍內精度為±0.3°C。</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為±0.3°C。</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>多次使用 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>多次使用 內部温度/濕度</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>此q4Mu於-40°C至+80°C（-40°F至+176°F）範圍內典型溫度精度為+/-0.2°C，響應時間 (T63%) 2s，解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此q4Mu於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)，已在Vexlo校準箱中校準。</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此q4Lcd於0至100%RH範圍內典型相對濕度精度為1.8 %RH，響應時間 (T63%) 4s，解析度為0.01 %RH。</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境温度</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>多次使用 智慧記錄器</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>警報狀態/統計</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>此jCase於-40°C至-10°C精度為+/-0.5°C，-10°C至80°C為+/-0.3°C（-40°F至14°F為+/-0.9°F，14°F至176°F為+/-0.6°F），解析度為0.01°C (°F)，已在Orvand Recorders校準箱中進行溫度校準。</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>產品代碼</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    序號          產品代碼               描述</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>所選記錄器中沒有可讀取的 q4LcdMu 記錄器。</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>第一台所選記錄器既不顯示温度也不顯示濕度：報告將沒有頁面。</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>各記錄相距太遠，無法共用一條時間軸</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>第一台記錄器的取樣間隔為 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>沒有任何記錄器有開始時間</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>所選記錄器沒有共同的時間軸：%1。</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>無法建立 PDF 文件。</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>週期開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>週期結束:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>週期時長:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>記錄器數:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]最高:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]最低:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高低點</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>冷熱點</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>資料集:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>所用參考設備可追溯至美國國家標準與技術研究院 (NIST)。</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>濕度範圍:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為+/-0.2°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)，已在Vexlo校準箱中校準。</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此q4Lcd於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>此q4Mu於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)，已在Vexlo校準箱中校準。</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>此q4HT於-40°C至+125°C（-40°F至+257°F）範圍內精度為+/-0.2°C，解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>此q4MuH於0至100%RH範圍內典型相對濕度精度為1.8 %RH，響應時間 (T63%) 4s，解析度為0.01 %RH。</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>此q4Mu於-40°C至+80°C範圍內精度為+/-0.3°C（-40°F至+176°F範圍內為+/-0.6°F），解析度為0.01°C (°F)。</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>沒有可建立報告範本的 %1 記錄器。</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>PDF 程式庫無法建立報告範本。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1「%2」含有「%3」，記錄器會將其誤認為報告欄位之一。請變更文字後重新設定。</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>PDF 程式庫無法寫入報告範本。</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>報告範本有 %1 位元組；記錄器只能定址 %2 位元組。</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>其曲線</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>其直方圖</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>其書簽標記</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>其限值線</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>報告範本在記錄器尋找 %1 的位置上沒有該內容。</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>無法將報告範本寫入 %1：%2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>所選記錄器均無讀數。</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>這些記錄器沒有共同的時間軸。</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>內部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>內部濕度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>內部照度 (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部温度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>濕度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>環境温度 (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>等待條碼序號</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>停止 %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完成...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>錯誤...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>韌體版本: 錯誤 </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> 雙重檢查: 正常</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> 雙重檢查: 錯誤</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> 資料不足</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>讀取感測器</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
這台記錄器尚未設定！！！</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度錯誤 = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>濕度錯誤 = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>記錄器日期與時間=%1
有誤: %2 秒。</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>檢查版本</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>檢查版本: 錯誤</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>記錄器類型錯誤。範本=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>載入範本: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>錯誤：生產範本未提供密碼</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>從伺服器取得校準調整設定</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>錯誤：找不到校準檔案...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>取得校準日期</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>設定記錄器</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>雙重檢查...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>關閉記錄器電源</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷程記錄</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>生產記錄沒有可供寫入的應用程式。</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>未寫入生產記錄行：%1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>尚未寫入生產記錄，另一個程式正佔用它：%1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>另一個程式佔用的生產記錄行未能保留到下次啟動：%1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>另一個程式佔用的生產記錄行尚未保留到下次啟動：%1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>另一個程式佔用的生產記錄行現已保留到下次啟動。</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>未寫入 PDF 報告。</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>未寫入 %1。</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>未寫入 %1：%2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>運行結束前已關閉生產</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>運行結束前已插入另一台記錄器</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>運行結束前已移除記錄器</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>記錄器不屬於生產型號</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>範本未載入</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>校準未寫入</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>記錄器未關閉電源</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>記錄器未停止</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>未讀取記錄器時鐘</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>沒有可賦予記錄器的生產序號</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>生產序號 %1 超出記錄器序號欄位的長度</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>生產限值「%1」不是數字。</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>運行結束前已關閉程式</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>生產序號 %1 已指定給另一台記錄器</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>生產序號 %1 未能與生產記錄核對：%2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>範本與記錄器類型不符</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>生產範本未提供密碼</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>找不到校準檔案</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>記錄器不是視窗目前的記錄器</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>無法儲存生產序號 %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>無法儲存下一個描述編號</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>記錄器未設定</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>生產描述編號 %1 已指定給另一台記錄器</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 不是可保存已指定序號與編號的資料夾</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>生產記錄無法接收此次執行的記錄行，因此未寫入記錄器：%1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>找不到生產資料夾 %1。</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>生產資料夾 %1 已不是此次執行開始時的資料夾；其所在的網路資料夾不再掛載時會發生這種情況。</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>主路徑</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>建立子資料夾依據:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日期 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>以分隔符號 &apos;|&apos; 後的文字作為檔名</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - 安大略省 &amp;amp; 魁北克省 - 大部分地區&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定地點的目前時間:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度單位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 分隔符號:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小數點:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT 活化能 (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>開始按鈕延遲 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>啟用音效</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>停用自動升級</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>偵測到記錄器時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>切換分頁</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>在檔名中加入日期與時間。</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>儲存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>開啟 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動重新載入</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>按鈕提示音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>警報提示音</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>雙重檢查</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>顏色 / 寬度 / 主題</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>極高警報</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>高警報</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>低警報</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>極低警報</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>縮放至適合畫面</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>顯示標題</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>顯示統計</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>顯示統計表</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>顯示圖例</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>序號 (多台連結)</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmLine.png);</source>
        <translation>border-image: url(:/Pictures/alarmLine.png);</translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmFill.png);</source>
        <translation>border-image: url(:/Pictures/alarmFill.png);</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>填色樣式</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>資料選項:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>加入規格</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>加入警報</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>加入統計</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>加入資料</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>不使用顏色</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>彩色文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>彩色背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>多台連結依日期與時間同步</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>多台連結從第一筆記錄同步</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>多選時間取整</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 顏色 / 寬度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範圍</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>內部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範圍</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>從圖表取得範圍</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 起點</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終點</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF 選項。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>在本程式產生的 PDF 中加入資料</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>在多選報告中加入 MKT</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>加入圖例表</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>在圖表中填滿多選曲線</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>建立後開啟 PDF</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>原始資料模式</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>內部温度=已調整 / 外部温度=原始</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>強制 LCD 常亮</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>校準前狀態 (As Found)（校準檔案存於記錄器資料檔路徑）</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>停用校準完整性檢查（強制接受）</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>完整性檢查仍會執行並回報，但不再阻擋 PDF/ini 的產生或寫入記錄器</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>使用者 / 管理員</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>使用者 / 管理員設定路徑</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>遠端路徑</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert 伺服器位址</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP 使用者名稱</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP 密碼</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>編輯設定檔</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>範本檔案:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部匯入</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定地點的目前時間: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>地點:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路徑</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校準路徑</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 使用者 / 管理員路徑</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啟範本檔案</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>無法將設定檔寫入 %1。</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 不含設定檔清單；保留現有設定檔。</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON 檔案 (*.json);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>設定已成功匯出。</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>設定匯出失敗。</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>啟用使用者管理時，僅管理員可匯入設定。</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>設定匯入失敗。</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>設定已成功匯入。</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>活化能應為 %1 至 %2 kJ/mol 之間的數值：未採用「%3」。</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 含有 %2 個設定檔；程式最多保留 %3 個。目前的設定檔維持不變。</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>%1 的設定檔將佔用 %2 KB 的設定，超過設定檔案可容納的 %3 KB。目前的設定檔維持不變。</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>參數 &amp; 配置</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>警報（高/低於警報的時間）</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>總結/統計</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>內部温度 °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>內部温度 °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>外部温度 °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>外部温度 °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>環境温度 °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>環境温度 °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>內部濕度 %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>內部照度 Lux</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度 °F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度 °C</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>參數未設置</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>設備名稱:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>行程次數:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>剩餘行程次數:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>多次使用:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度單位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範圍:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>濕度單位:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>濕度範圍:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度單位:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度範圍:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>電量:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總錄總數:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣速率:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>延時開啓:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開啓 時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止 時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記錄時長:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>極高警報:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>高警報:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>低警報:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>極低警報:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>極高警報前連續延遲:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>高警報前連續延遲:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>低警報前連續延遲:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>極低警報前連續延遲:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>極高警報前累計延遲:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>高警報前累計延遲:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>低警報前累計延遲:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>極低警報前累計延遲:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>極高超出規格:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>高超出規格:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>低超出規格:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>極低超出規格:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最高温度:</translation>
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
        <source>Mean Kinetic Temperature:</source>
        <translation>平均活躍温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>有效書簽:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>啓動者:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始計時</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止者:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>容量已滿</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記錄已滿</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新設置</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止計時</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>延時開啓中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>行程周期:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>參數内時間:</translation>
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
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>下載時間:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>感測器序號:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>累計運作時間:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>範本 #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>圖片:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>範本 #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啟範本檔案</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>無法存取使用者管理資料夾 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>無法寫入檔案 %1：沒有檔案服務。</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>使用者檔案已還原；變更使用者前請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>無法寫入使用者檔案 %1：沒有加擾器。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>無法寫入使用者檔案 %1：有欄位無法加密。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>無法寫入使用者檔案 %1。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>無法讀取使用者檔案 %1：沒有加擾器。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>無法寫入稽核軌跡：沒有檔案服務。</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>備份資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>無法取代檔案 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>資料夾 %1 中沒有備份。</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>%1 中的備份沒有有效的 check.txt。</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>%1 中的備份與其 check.txt 不符。</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>使用者檔案 %1 中沒有可登入的使用者。請從備份還原。</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>只有管理員可以執行此操作。</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需 6 個字元，且至少包含 1 個數字及 1 個大寫字母。</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>無此使用者。</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密碼錯誤，請重試...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>新密碼必須與目前及前一個密碼不同。</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此使用者名稱已被使用: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>無法移除預設管理員。</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>無法移除目前登入的使用者。</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>使用者檔案 %1 已損壞。請還原備份：將備份資料夾中的 &quot;ua.bin&quot; 複製到 %2 並命名為 &quot;.ua.bin&quot;。</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>未備份任何內容：資料夾 %1 中沒有使用者檔案，也沒有稽核軌跡。</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>未還原任何內容：無法讀取檔案 %1。</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>未還原任何內容：%1 的開頭不是其備份副本 %2。稽核軌跡檔案絕不會被覆寫或縮短；請比對這兩個檔案。</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>無法停用預設管理員。</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>無法停用目前登入的使用者。</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>備份無法寫入使用者管理資料夾 %1 或其中的資料夾。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>無法保留此使用者名稱：%1
含有「New User」的名稱僅供正在建立的使用者使用。</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>未備份任何內容：資料夾 %1 含有不屬於此備份的使用者管理檔案（%2）。請選擇一個空資料夾。</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>無法還原 %1 中的備份：%2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>未備份任何內容：%1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>未備份任何內容：備份需要 %1 位元組，而 %2 只有 %3 位元組可用空間。</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>未還原任何內容：還原需要 %1 位元組，而 %2 只有 %3 位元組可用空間。</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>使用者檔案 %1 正由其他程式變更中；未儲存任何內容。請再試一次。</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>使用者 %1 在此期間已於另一個視窗或另一部電腦上變更，因此未儲存任何內容。清單現在顯示使用者檔案的目前內容：如仍需要，請再次進行變更。</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>未備份任何內容：%1 是連結或不是檔案。請移除它或選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>未還原任何內容：%1 是連結，不是檔案。</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>未還原任何內容：本程式無法讀取備份中的使用者檔案 %1，還原後將沒有人能登入。</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>未還原任何內容：備份中的使用者檔案 %1 中沒有可登入的使用者。</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>無法變更使用者檔案 %1；未儲存任何內容。其鎖定檔 %2 無法使用：%3。</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>使用者檔案 %1 是指向 %2 的連結，但找不到該檔案。在它重新出現之前，任何人都無法登入。</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>稽核軌跡無法接收此次執行的記錄行，因此未寫入記錄器：%1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>%1 的帳戶已停用或已過期：密碼未變更。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>無法寫入稽核軌跡：使用者檔案 %1 不在其資料夾中，這會發生在它所在的網路資料夾已不再掛載時。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>使用者管理 新密碼。
請輸入舊密碼，並輸入兩次新密碼。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>使用者管理 登入</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CalibrationHeader</name>
    <message>
        <source>Calibration write refused: point %1 of the table is out of range</source>
        <translation>拒絕寫入校準：表中第 %1 點超出範圍</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>拒絕寫入校準：%1 不是有限數值</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>已拒絕寫入校準：校準中沒有此記錄器的係數</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>記憶體檔案 %1 已不在記錄器上。</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>指令檔沒有已知的記錄器資料夾。</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>無法讀取記錄器的時鐘。</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>記錄器的時鐘誤差超過 2 秒。</translation>
    </message>
</context>
<context>
    <name>Cq4Lcd</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>記錄的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>資料檔 %1 太短。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>資料檔 %1 的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>此記錄沒有取樣間隔。</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>已無可用行程。</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>磁碟區 %1 上沒有 q4Lcd 記憶體檔案。</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>未掛載任何 q4Lcd 磁碟區。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>記憶體檔案 %1 太短。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>記憶體檔案 %1 的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>密碼超過 16 位元組。</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 不是 q4Lcd 資料檔。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>準確度聲明</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>未讀回記錄器的標頭。</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>密碼超過 16 位元組。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>記錄的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>無法寫入資料檔。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>資料檔 %1 太短。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>資料檔 %1 的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>此記錄沒有取樣間隔。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>第 2 頁</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>已無可用行程。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>未掛載任何 q4LcdMu 磁碟區。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>記憶體檔案 %1 太短。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>記憶體檔案 %1 的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>沒有屬於 %1 的記錄器 PDF。</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>未讀回記錄器的標頭。</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>讀回的標頭在第 %1 位元組處不一致。</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>準確度聲明</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>記憶體檔案 %1 已不在記錄器上。</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>指令檔沒有已知的記錄器資料夾。</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>%1 的記錄器已不再連接。</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>未讀回記錄器的標頭。</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>讀回的標頭在第 %1 位元組處不一致。</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 不是 q4Mu 資料檔。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>密碼超過 16 位元組。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>記錄的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>資料檔 %1 太短。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>資料檔 %1 的資料筆數少於標頭所述。</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>此記錄沒有取樣間隔。</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新檔案...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>第 2 頁</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>記錄器上的 PDF 與寫入其中的範本不一致。</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>環境温度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部温度</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>準確度聲明</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>未掛載任何 q4Mu 磁碟區。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>記憶體檔案 %1 太短。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>記憶體檔案 %1 的資料筆數少於標頭所述。</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>記錄器的指令資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>指令檔沒有已知的記錄器磁碟區。</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>新 uTote 檔案...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 不是 uTote 資料檔。</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>密碼超過 16 位元組。</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>記錄的資料筆數少於區塊所述。</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>無法寫入資料檔。</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>資料檔 %1 太短。</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>資料檔 %1 的資料筆數少於區塊所述。</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>已掛載的磁碟區上沒有 uTote 記憶體檔案。</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>記憶體檔案 %1 太短。</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>記憶體檔案 %1 的資料筆數少於區塊所述。</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>記憶體檔案 %1 已不在記錄器上。</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>寫入 %1 的區塊無法正確讀回。</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>資料檔 %1 已損壞：其資料筆數與其資料不符。</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>資料檔最多只能保存 %1 個註解。</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>僅限整數：不採用小數部分。</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>無法讀取 %1：它是連結。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>無法讀取 %1：它不是一般檔案。</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>無法讀取 %1：它有 %2 位元組，超過此類檔案可容納的 %3 位元組。</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>無法讀取 %1：在其 %3 位元組中讀到 %2 位元組後即結束。</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>無法開啟 %1：它是連結</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>無法開啟 %1：它不是一般檔案</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>無法將 %1 寫入磁碟：%2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>無法關閉 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>無法寫入 %1：另一個程式已佔用它超過 %2 秒。</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>無法寫入 %1：%3 位元組中僅寫入了 %2 位元組。</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>記憶體檔案 %1 已不在記錄器上。</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>寫入 %1 的標頭無法正確讀回。</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>沒有屬於 %1 的記錄器 PDF。</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>記憶體檔案 %1 已不在記錄器上。</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>寫入 %1 的 PDF 無法正確讀回。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>自動儲存未能寫入的檔案，列於 %1：</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>設備名稱</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質報告</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校準證書</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>更新校準日期</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>目前行程</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大行程數 (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度偏移</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校準到期:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>濕度偏移</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># 重設次數</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / 警報</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>內部温度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總數</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>極高</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>極低</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>內部濕度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>取樣速率</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時間</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時間</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>手動開始並延時</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>記錄時長</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>依温度自動開始</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>啟用停止按鈕</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>啟用手動重新開始</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>按需亮起 LED</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD 常亮</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>準確度聲明</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>啟用 HRL</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>手動重設警報</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>新增 / 編輯文字</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>套用至全部</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>儲存並更新資料</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不提示</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>使用者 / 管理員</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名字:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓氏:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>密碼至少需 6 個字元，且至少包含 1 個數字及 1 個大寫字母。</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>再次輸入密碼:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>員工編號:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>帳號到期:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>密碼有效期 (天):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>存取層級:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>啟用？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>密碼到期後，可解除帳號鎖定的人員:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>稽核軌跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動登出前的閒置時間 (分鐘)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>在稽核軌跡中加入訊息</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生產</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>批次生產</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生產路徑</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>設備類型:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>啟用條碼掃描器</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>停止記錄器</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>儲存 VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>儲存 TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>儲存 CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>儲存 PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>儲存記錄器的 PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>儲存 JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>檢查韌體版本</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最少記錄數</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>檢查 # 重設次數</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>讀取感測器 (最小/最大, 温度/濕度)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>檢查日期與時間 &lt;60 秒</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>關閉記錄器電源</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>清除校準</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>從伺服器取得校準</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>描述編號遞增</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校準位置</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>欄:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>層:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>雙重檢查</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>檢查歷程記錄</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>設定記錄器</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>啟用調整</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校準點 (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得、設定 &amp; 配置</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># 點數:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校準資訊</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF 報告</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>開始校準程序</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>同步參考與記錄器曲線</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>首次校準</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>校準前</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>校準後</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>記錄器路徑:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度參考檔:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>濕度參考檔:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF 路徑:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>多項式階數</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>多項式迴歸階數（點數 - 1 = 精確內插）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>自動為每台記錄器選擇 LOOCV 最低的階數（此時數值框為備用值）</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>擬合</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>以目前校準資料比較各多項式階數</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>靜默驗證清單中每台記錄器的校準並顯示報告</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>穩定度 +/-(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>#點/階/檢查:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>準確度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>濕度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>有效範圍(°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>宣告的校準範圍 (degC)。當下限 &lt; 上限時，在驗證的涵蓋範圍檢查中取代記錄器的額定範圍（限制在額定範圍內）。保留 0/0 則使用額定範圍。</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>宣告範圍下限 (degC)，例如 -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>宣告範圍上限 (degC)，例如 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>以目前記錄器的額定範圍填入兩個欄位</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>温箱</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>温箱對照表</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>參考位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>參考</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>將記錄器設為管理員模式。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>將記錄器設為使用者模式。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>重新連接記錄器以重新整理資料。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度路徑:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>濕度路徑:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>最終路徑:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>庫存</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>同步時間</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>建立 PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>檢查升級</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>建立聲明</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>儲存所有檔案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序號:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>從設定取得</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>批次聲明</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>從 VXL 建立聲明</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>批號聲明</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱處理報告</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>檢查 CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>讀取 CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>重新整理 VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>同步 RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>資料記錄器 / 檔案</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>T</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>H</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>復原模式</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>重新評估</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>建立新的 q4Lcd 檔案</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>建立新的 q5 檔案</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>載入範本</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>儲存文字</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>儲存文字檔</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>儲存 Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>儲存 Excel 檔案</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>儲存 PDF 檔案</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>關閉此檔案</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>關閉所有檔案</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>設定記錄器</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校準報告</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>取得校準日期</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>建立新的 q4 檔案</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>全部設定校準調整</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>全部重設校準調整</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>全部設定首次校準</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>全部重設首次校準</translation>
    </message>
    <message>
        <source>PexaSu</source>
        <translation>PexaSu</translation>
    </message>
    <message>
        <source>PexaMu</source>
        <translation>PexaMu</translation>
    </message>
    <message>
        <source>jCase11</source>
        <translation>jCase11</translation>
    </message>
    <message>
        <source>jCase36</source>
        <translation>jCase36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>從雲端取得校準</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>開啟校準檔案</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生產分頁</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>批次匯出 Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>批次匯出文字</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>批次匯出 PDF</translation>
    </message>
    <message>
        <source>PexaMuTH</source>
        <translation>PexaMuTH</translation>
    </message>
    <message>
        <source>PexaR</source>
        <translation>PexaR</translation>
    </message>
    <message>
        <source>PexaRTH</source>
        <translation>PexaRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>使用者 / 管理員備份</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>使用者 / 管理員還原</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>全部設定校準前</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>全部重設校準前</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>全部設定校準後</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>全部重設校準後</translation>
    </message>
    <message>
        <source>PexaRE</source>
        <translation>PexaRE</translation>
    </message>
    <message>
        <source>v4AduRiZ RTD</source>
        <translation>v4AduRiZ RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 開啟檔案</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>所選範本與目前裝置不符: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> (Dalvier Canada 版)</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> (Tarrow 版)</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>完成，請中斷記錄器連接: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>這將設定記錄器。<byte value="xd"/>記錄器記憶體中的所有資料都將被清除，是否繼續？</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>偏好設定未變更：開啟偏好設定的使用者已不再登入。</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>未提供記錄器的密碼。</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>未記錄於稽核軌跡：%1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>無法寫入稽核軌跡檔案 %1：此操作未被記錄。
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>ID 必須為 1 至 16 個字母、數字或 &quot;-&quot;。</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>未要求校準日期: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>取得校準日期: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>未傳送校準日期: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>未要求校準檔案: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 開啟校準檔案</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>校準檔案 (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新的校準係數將在下次設定時傳送到記錄器。</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>從伺服器取得校準檔案: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>拒絕寫入校準：完整性檢查失敗</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>拒絕寫入校準：此校準屬於 %1，而不是此記錄器的 %2</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>拒絕寫入校準：校準檔案是依另一類型號讀取的；請在此記錄器為目前的記錄器時重新開啟</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>將校準寫入記錄器: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>清除記錄器中的校準: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>未讀取校準檔案：%1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>未儲存校準檔案：%1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 開啟參考校準檔案</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 記錄器校準路徑</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校準報告 PDF 路徑</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport 自動: 已停止！</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>縮放至適合畫面</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>未寫入 %1。</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>請注意：您選擇的開始選項可能在到達自動停止時間之後才發生，而自動停止時間會結束記錄。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>記錄器設定正在進行中。</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>正在進行韌體更新。</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>請稍候：%1 尚未完成。</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>驗證失敗，記錄器: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>密碼超過 16 位元組。</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>取樣速率為 0：請在設定記錄器前先設定取樣速率。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時間已過。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時間已過。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>設定記錄器: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>驗證記錄器: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>無法寫入記錄器範本: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>無法將記錄器範本寫入記錄器: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>無法將時鐘指令寫入記錄器: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>未開啟檔案: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>不是已知記錄器的資料檔</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>檔案已損壞</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>此主路徑不存在: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>未寫入 %1：%2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>已儲存:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>報告表中沒有這台記錄器的資料列。</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 另存新檔...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;文字檔 (*.txt);;Excel 檔案 (*.csv);;PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>圖表已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 主路徑</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 開啟範本檔案</translation>
    </message>
    <message>
        <source>%1 (*%2);;</source>
        <translation>%1 (*%2);;</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>The report stop must come after the report start: %1</source>
        <translation>報告結束時間必須晚於報告開始時間：%1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>圖表中沒有此記錄的任何資料。</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>無法重新讀取記錄：%1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>不會寫入記錄器本身的磁碟區：%1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>範圍超過以下記錄的長度：%1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>在儲存之前，文字會保留在 %1。</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>無法從更新伺服器取得最新韌體。</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - 未記錄於稽核軌跡</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>未寫入校準：取得校準期間記錄器已變更。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 使用者: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

密碼錯誤，請重試...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>此使用者名稱已被使用: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>變更逾時: %1 分鐘</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 備份目的路徑</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>備份完成。
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>備份失敗。
錯誤</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 還原路徑</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>還原失敗。
錯誤</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>還原完成。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
請重新啟動應用程式...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>重新評估：%1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>已停止，準備重新開始</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>延時開啓中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>正在監控</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>正在記錄資料</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (檔案)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>目前登入的使用者沒有執行此操作的權限。</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>設定失敗，記錄器: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>設定失敗: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>無法連線到製造商的網站。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>不會向記錄器寫入任何內容。</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>設定分頁並未顯示 %1：未寫入任何內容。</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>警報延遲或總時間 %1 在取樣間隔 %2 下無法保存：請輸入較短的值。未寫入任何內容。</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>警報延遲或總時間 %1 超過記錄器在取樣間隔 %2 下可保存的長度（最多 %3）。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>延時開啓 %1 超過欄位可容納的長度：請輸入較短的值。未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 不包含 http 或 https 地址。</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>未使用首頁網址：%1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>設定未能讀取，程式使用預設設定：%1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 位於使用者資料夾 %2 中，只有使用者管理會寫入該資料夾。</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 經由連結指向使用者資料夾 %2，只有使用者管理會寫入該資料夾。</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>無法使用 %1：其連結形成迴圈，或連結鏈過長而無法追蹤。</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>無法使用 %1：無法讀取路徑上的連結 %2。</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - 讀數保留其記錄時的取樣間隔</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 不在任何存放檔案的資料夾中：請在「偏好設定」中選擇主路徑。</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>無法儲存設定：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>無法寫入 %1：路徑上的資料夾 %2 是連結，不是資料夾</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>設定中已沒有設定檔 %1：它已在另一個視窗中被移除。未變更任何內容。</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>未寫入 %1：只會儲存名稱結尾為 .vxl、.txt、.csv 或 .pdf 的檔案。</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>只會開啟結尾為 .vxl 的記錄器資料檔</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>未從伺服器收到 %1 的校準日期: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>未從伺服器的回應取得 %1 的校準日期: 記錄器未設定。</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>未將 %1 的校準日期傳送到伺服器: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>密碼長度上限：16 個字元</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>它是具名管道 (FIFO)，不是檔案</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>它是通訊端，不是檔案</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是裝置，不是檔案</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>它是連結，不是檔案</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1；新檔案仍然在那裡，但磁碟並未確認</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>該位置的檔案含有另一筆記錄，已予保留</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>旁邊的 %1 可能屬於另一台記錄器，已予保留</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>該位置的檔案可能屬於另一台記錄器，已予保留</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>無法建立鎖定檔 %1：%2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>讀回的檔案與寫入的內容不符。</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>裝置上已無剩餘空間</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>已超過磁碟配額</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允許此操作</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此檔案或資料夾</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是資料夾</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是資料夾</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符號連結的層數過多</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>檔案控制代碼已失效</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>沒有可用的鎖定</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>沒有此裝置或位址</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>沒有此裝置</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>裝置或資源忙碌中</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>已使用容量:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>無法鎖定 %1。</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>無法鎖定 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
</TS>
