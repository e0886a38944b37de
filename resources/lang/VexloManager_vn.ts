<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Tên công ty</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Tên ứng dụng</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Hộp thoại Tùy chọn theo từng trang với hồ sơ và tệp trao đổi cài đặt; nút mẫu để cấu hình hàng loạt, bảo vệ bằng mật khẩu quản trị đã băm; hộp Giới thiệu.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Bộ ghi q4Mu và Q5: đọc, giải mã, tệp dữ liệu và thẻ cấu hình.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Bộ ghi q4Lcd: cấu hình, cài đặt mật khẩu và hiển thị, ghi và xác minh.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Quản lý người dùng với mật khẩu đã băm và nhật ký kiểm tra.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Cửa sổ chính, cây bộ ghi, bảng trạng thái và tự động lưu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>bởi nhóm phát triển VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>Bộ ghi đã bị tháo ra.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Mục này là một tài liệu, không phải bộ ghi đang cắm.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>Phần đầu đọc lại không khớp.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>Tệp PDF trên bộ ghi không khớp.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>Đồng hồ của bộ ghi chưa được đặt.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Đang cấu hình một bộ ghi.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Chương trình này không thể cấu hình bộ ghi này.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Không thể ghi vào bộ ghi.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Tệp bộ nhớ của bộ ghi không còn nữa.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Không thể tạo mẫu PDF phía bộ ghi cho bộ ghi này.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>Bộ ghi lưu &quot;%1&quot; thay vì &quot;%2&quot; được yêu cầu.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Không thể ghi nhận lượt chạy trước khi ghi vào bộ ghi: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Không có gì được gửi tới bộ ghi: không đọc được trạng thái của nó, hoặc trạng thái đã thay đổi trong lúc đó.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Máy chủ trả lời với trạng thái %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Máy chủ gửi quá %1 byte: đã dừng truyền.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Máy chủ không gửi gì trong %1 giây.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Máy chủ không hoàn tất câu trả lời trong vòng %1 giây: quá trình truyền đã bị dừng.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>Phản hồi của máy chủ bị ngắt sau %1 byte.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Không có gì để ghi vào %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Chưa có cài đặt hoặc tên tệp.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Không có cài đặt nào để xuất.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Tệp này không phải tệp cài đặt.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Tệp này không chứa cài đặt nào.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Không thể ghi cài đặt vào %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Không có cài đặt nào tên %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Chưa đặt thư mục cho tệp hiệu chuẩn.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Không thể ghi tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Đây không phải tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Tệp hiệu chuẩn %1 bị từ chối: %2 không phải là số hữu hạn</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 và %2 mục khác</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Tệp không ghi phiên bản chương trình (Settings/appVersion): tệp không chứa cài đặt nào mà chương trình này đọc.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Tệp chứa %1 hồ sơ; chương trình giữ tối đa %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Tệp không chứa cài đặt nào mà chương trình này đọc.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Các cài đặt được nhập sẽ chiếm %1 KB, vượt quá %2 KB mà tệp cài đặt chứa được.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Không nhận, giá trị sai kiểu; giữ nguyên giá trị hiện tại của chúng: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Không phải cài đặt của chương trình này, đã bỏ qua: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Không có trong tệp, giữ nguyên giá trị hiện tại của chúng: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Cài đặt chứa %1 hồ sơ; chương trình giữ %2 hồ sơ đầu tiên, và lần lưu cài đặt tiếp theo chỉ giữ lại các hồ sơ đó.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Tệp cài đặt %1 bị cắt ngắn; không ghi gì vào tệp cho đến khi các cài đặt được lưu trọn vẹn.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loại bộ ghi:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Phiên bản firmware hiện tại:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Tệp firmware mới:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Phiên bản firmware mới:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Nâng cấp firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Không thể đọc phiên bản firmware từ tệp này.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Không kết nối được máy chủ cập nhật: không có phản hồi (mạng bị chặn?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Nâng cấp thất bại: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Cài đặt của bộ ghi được lưu trong %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>hộp thoại đã bị đóng trong khi cập nhật.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Chờ bộ ghi khởi động lại...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>bộ ghi không khởi động lại để nâng cấp.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Chuẩn bị nâng cấp firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>bộ ghi không kết nối lại để nâng cấp.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>bộ ghi không khởi động lại sau khi tải lên.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>bộ ghi này không hỗ trợ cập nhật firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>bộ ghi chưa được kết nối.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>không thể đọc phiên bản firmware từ tệp.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>không thể lưu cài đặt của bộ ghi vào %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Tải lên firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Khởi động lại bộ ghi</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>bộ ghi đã bị ngắt kết nối.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>không thể ghi yêu cầu nâng cấp vào bộ ghi.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Đang tải lên firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>không thể chuyển đổi tệp HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>không thể đặt đồng hồ của bộ ghi.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>không thể ghi firmware vào bộ ghi.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>bộ ghi không kết nối lại sau khi tải lên.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Đang cấu hình lại bộ ghi...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>không thể tải cài đặt đã lưu.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>không có cửa sổ chính để ghi cấu hình.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>không thể ghi lại cấu hình vào bộ ghi.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Nâng cấp xong...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Đang liên hệ máy chủ cập nhật...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Không có firmware trực tuyến cho thiết bị / phiên bản phần cứng này</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Không kết nối được máy chủ cập nhật: không có mạng, hoặc bị tường lửa/proxy chặn</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Máy chủ OK, firmware mới nhất: %1 - đang tải xuống...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Máy chủ cập nhật bị chặn: phản hồi bất thường (proxy công ty hoặc cổng đăng nhập?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Đã tải firmware: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>cửa sổ chính không hiển thị cài đặt đã khôi phục.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>một bộ ghi khác đã trở thành bộ ghi hiện tại trước khi cài đặt được ghi lại.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Tệp firmware này dành cho một dòng bộ ghi khác.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Không thể thay đổi tệp firmware trong khi đang cập nhật.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>bộ ghi đã quay lại với firmware %1, không phải %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Tệp firmware đã thay đổi sau khi được chọn: hiện chứa %1, không phải %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Hãy chọn đúng múi giờ địa phương.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Để đổi múi giờ, hãy vào &quot;Tùy chọn&quot;</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Giá trị hiện tại</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># Bản ghi</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Ngày / Giờ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Bắt đầu / Dừng</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Tùy chọn LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Hiện cảnh báo</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Luân phiên nhiệt độ/độ ẩm</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Ẩm lớn / Nhiệt nhỏ</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Hiện nhiệt độ/30s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Dải PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Đầy đủ</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Đặt Max / Min</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>Bộ ghi lưu giá trị tối đa %1 và tối thiểu %2, không phải là một khoảng hợp lệ trong dải cảm biến %3 đến %4: các ô hiển thị khoảng mà OK sẽ ghi.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>Bộ ghi tại %1 không còn là bộ ghi đã đọc.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>Bộ ghi không trả về số đo trực tiếp trong %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Dòng bộ ghi này không có tệp dữ liệu.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Dòng bộ ghi này không có PDF phía bộ ghi.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Dòng bộ ghi này không thể cấu hình.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Dòng bộ ghi này không nhận lệnh.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Bộ ghi này không hỗ trợ cập nhật firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Tệp %1 của bộ ghi không còn nữa.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Tệp %1 của bộ ghi không chứa firmware đã ghi vào đó.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>Ảnh firmware là ảnh %1; bộ ghi này cần ảnh %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>Ảnh firmware có %1 byte; ảnh %2 mà bộ ghi này cần có %3 byte.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 không phải tệp firmware &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Không thể mở tệp firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Không thể mở ảnh firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>Tổng kiểm tra tại 0x%1 của ảnh firmware không khớp với các byte của nó.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>Ảnh firmware không có phiên bản: số phiên bản chính là 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>Bộ ghi không có tệp &quot;.TXT&quot; nào bên cạnh %1 để nhận firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>Dòng %1 của tệp firmware không phải bản ghi Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>Tổng kiểm tra của bản ghi ở dòng %1 trong tệp firmware không khớp.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Tệp firmware không kết thúc bằng bản ghi kết thúc &quot;:00000001FF&quot;.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Không thể mở mẫu của bộ ghi %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Mẫu của bộ ghi quá lớn so với bảng trường của bộ ghi.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Mẫu của bộ ghi thiếu trường %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Mẫu của bộ ghi thiếu trường %1 ở %2.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Trường %1 của mẫu bộ ghi không có độ rộng.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>đường cong mẫu đo</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>đường cong mẫu đo thứ hai</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>biểu đồ tần suất</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>dấu trang</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>đường cảnh báo %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>Ảnh firmware %1 đã tồn tại và khác với ảnh của %2: nó không được thay thế. Hãy di chuyển hoặc xóa nó, rồi chọn lại tệp HEX.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Tệp firmware không chứa firmware cho bộ ghi này: các bản ghi của nó không tới phần đầu mã tại 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Tệp firmware không chứa firmware cho bộ ghi này: các bản ghi của nó không tới khối phiên bản tại 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Tệp firmware không có tổng kiểm tra riêng: các bản ghi của nó không tới 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>Ảnh firmware không có phiên bản: khối phiên bản đã bị xóa.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>Ảnh firmware không chứa firmware: vùng mã đã bị xóa.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Tệp firmware này dành cho một dòng bộ ghi khác.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Tên tệp firmware không cho biết nó dành cho dòng bộ ghi nào, và không thể phân biệt ảnh %1 với ảnh của dòng khác qua các byte của nó. Chỉ tệp được đặt tên như nhà sản xuất đặt cho ảnh của mình, bắt đầu bằng %2, mới được nhận.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>Bộ ghi trên ổ này không phải là bộ ghi đã được đọc: dòng, mẫu hoặc số sê-ri của nó đã thay đổi kể từ đó. Không có gì được ghi vào nó: hãy cắm lại để đọc nó.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Không thể ghi ảnh firmware %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Không tìm thấy tệp hiệu chuẩn trên máy chủ.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Không thể tải tệp hiệu chuẩn từ máy chủ.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Không tìm thấy thông tin nâng cấp trên máy chủ:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Ứng dụng này đã là bản mới nhất: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Buộc cập nhật</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Đã có phiên bản mới: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Bạn có muốn nâng cấp không?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Tải lại bộ ghi: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Không đọc được bộ ghi: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Tệp hiệu chuẩn không phải tệp được yêu cầu: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Đã lưu tệp thành công:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>Quản lý người dùng không được thay đổi: không thể ghi nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Đường dẫn gốc này không tồn tại: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Không ghi được %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Không đọc được tệp cài đặt %1; chương trình dùng cài đặt mặc định.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Không thể cất riêng tệp này: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Nội dung của tệp đã được giữ lại dưới tên %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>Quản lý người dùng vẫn bật với tệp người dùng %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Không tìm thấy tệp cài đặt %1; chương trình dùng cài đặt mặc định.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Tệp bị cắt ở giữa tên thư mục quản lý người dùng, chỉ còn lại &quot;%1&quot;: quản lý người dùng vẫn bật và không ai đăng nhập được cho đến khi tệp cài đặt ghi lại tên thư mục đó.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Chưa được ghi vào nhật ký kiểm tra: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Không có mật khẩu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Bộ ghi / tệp này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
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
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Chuyến còn lại:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Nhiệt độ động học TB:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hiện hành:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Trong giới hạn:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Đã bắt đầu lúc:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Đã dừng lúc:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bằng:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng do:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Độ ẩm cao nhất:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Độ ẩm thấp nhất:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Độ ẩm trung bình:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản FW:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Phiên bản phần mềm:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều lần</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Tốc độ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt thông số</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Giờ bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; Cấu hình</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>q4Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được thử nghiệm trong buồng môi trường của Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Một lần, NĐ trong</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Nhiều lần, NĐ/độ ẩm</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Nhiều lần, NĐ ngoài</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Nhiều lần, NĐ trong</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Biên bản xử lý nhiệt virus Vexlo    Tạo tệp:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Báo cáo chất lượng                 Tệp tạo lúc:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Tuyên bố độ chính xác: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Thiết bị chuẩn được sử dụng có thể truy xuất đến Viện Tiêu chuẩn và Công nghệ Quốc gia Hoa Kỳ. Thiết bị:</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Thời gian trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Đầy bộ nhớ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>NĐ</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Vượt ngưỡng</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Người cấu hình:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Cấu hình lúc:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Giờ/Ngày (dd/mm/yy)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Số lần đọc</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Thời lượng đã đặt:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (Thời gian trên / dưới ngưỡng)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>q4Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Người tạo tệp:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Không kênh nào của bộ ghi này được hiển thị: báo cáo sẽ không có trang nào.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>q4Lcd này có độ chính xác ±2,0%RH từ 0%RH đến 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>q4Lcd này có độ chính xác ±0,2°C từ -40°C đến +80°C và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>q4Lcd này có độ chính xác ±0,3°C từ -40°C đến +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>q4Lcd này có độ chính xác ±0,3°C từ -40°C đến +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Độ ẩm %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Nhiều lần, NĐ cao</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Nhiều lần, NĐ/ĐA trong</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>q4Mu này có độ chính xác nhiệt độ điển hình +/-0,2°C từ -40°C đến +80°C (-40°F đến +176°F), thời gian đáp ứng (T63%) 2s và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>q4Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>q4Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>q4Lcd này có độ chính xác độ ẩm tương đối điển hình 1,8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Bộ ghi đa dụng</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Trạng thái cảnh báo/Thống kê</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>jCase này có độ chính xác +/-0,5°C ở -40°C đến -10°C, +/-0,3°C ở -10°C đến 80°C (+/-0,9°F ở -40°F đến 14°F, +/-0,6°F ở 14°F đến 176°F), độ phân giải 0,01°C (°F), đã hiệu chuẩn nhiệt độ tại buồng Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Mã sản phẩm</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Số sê-ri      Mã sản phẩm            Mô tả</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Không bộ ghi nào được chọn là bộ ghi q4LcdMu có thể đọc.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Bộ ghi được chọn đầu tiên không hiển thị nhiệt độ lẫn độ ẩm: báo cáo sẽ không có trang nào.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>các bản ghi cách nhau quá xa để dùng chung một trục thời gian</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>chu kỳ lấy mẫu của bộ ghi đầu tiên bằng 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>không bộ ghi nào có thời điểm bắt đầu</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Các bộ ghi được chọn không có trục thời gian chung: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Không thể bắt đầu tài liệu PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Bắt đầu chu kỳ:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Hết chu kỳ:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Độ dài chu kỳ:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation># Bộ ghi:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Cao:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Thấp:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Điểm cao &amp; thấp</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Điểm nóng &amp; lạnh</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Tập dữ liệu:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Thiết bị chuẩn được sử dụng có thể truy xuất đến Viện Tiêu chuẩn và Công nghệ Quốc gia Hoa Kỳ.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>q4Lcd này có độ chính xác +/-0,2°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>q4Lcd này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>q4Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F), đã được hiệu chuẩn trong buồng hiệu chuẩn của Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>q4HT này có độ chính xác +/-0,2°C từ -40°C đến +125°C (-40°F đến +257°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>q4MuH này có độ chính xác độ ẩm tương đối điển hình 1,8 %RH từ 0 đến 100%RH, thời gian đáp ứng (T63%) 4s và độ phân giải 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>q4Mu này có độ chính xác +/-0,3°C từ -40°C đến +80°C (+/-0,6°F từ -40°F đến +176°F) và độ phân giải 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Không có bộ ghi %1 nào để tạo mẫu báo cáo.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>Thư viện PDF không thể bắt đầu mẫu báo cáo.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 &quot;%2&quot; chứa &quot;%3&quot;, bộ ghi sẽ hiểu nhầm đó là một trường của báo cáo. Hãy sửa văn bản rồi cấu hình lại.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>Thư viện PDF không thể ghi mẫu báo cáo.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Mẫu báo cáo có %1 byte; bộ ghi chỉ định địa chỉ được %2 byte.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>các đường cong của nó</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>biểu đồ tần suất của nó</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>các dấu trang của nó</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>các đường ngưỡng của nó</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Mẫu báo cáo không chứa %1 ở vị trí bộ ghi tìm kiếm.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Không thể ghi mẫu báo cáo vào %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Không có bộ ghi nào trong vùng chọn có số đọc.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Các bộ ghi không có trục thời gian chung.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Trong:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ngoài:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>giây</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Độ ẩm trong (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Ánh sáng trong (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; Giờ</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Nhiệt độ ngoài (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Nhiệt độ (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Độ ẩm (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Ánh sáng (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Nhiệt độ môi trường (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Chờ mã vạch số sê-ri</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Dừng %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Xong...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>LỖI...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Phiên bản firmware: LỖI </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Kiểm tra kép: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Kiểm tra kép: LỖI</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Không đủ dữ liệu</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Đọc cảm biến</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Bộ ghi này chưa được cấu hình!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>LỖI nhiệt độ = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>LỖI độ ẩm = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Ngày giờ của bộ ghi=%1
bị sai: %2 giây.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kiểm tra phiên bản</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kiểm tra phiên bản: LỖI</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Lỗi loại bộ ghi. Mẫu=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Tải mẫu: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>LỖI: mẫu sản xuất không có mật khẩu</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Lấy cài đặt điều chỉnh hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>LỖI: Không tìm thấy tệp hiệu chuẩn...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Kiểm tra kép...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Nhật ký sản xuất không có ứng dụng để ghi.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>Không ghi được dòng nhật ký sản xuất: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Chưa ghi vào nhật ký sản xuất, một chương trình khác đang giữ nó: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Các dòng nhật ký sản xuất mà một chương trình khác đang giữ không được lưu cho lần khởi động sau: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>Dòng nhật ký sản xuất mà một chương trình khác đang giữ chưa được lưu cho lần khởi động sau: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Các dòng nhật ký sản xuất mà một chương trình khác đang giữ nay đã được lưu cho lần khởi động sau.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Không ghi được báo cáo PDF.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Không ghi được %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Sản xuất bị tắt trước khi kết thúc lượt chạy</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Một bộ ghi khác được cắm trước khi kết thúc lượt chạy</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Bộ ghi bị rút ra trước khi kết thúc lượt chạy</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Bộ ghi không thuộc mẫu sản xuất</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Chưa tải mẫu</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Chưa ghi hiệu chuẩn</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Bộ ghi chưa được tắt</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Bộ ghi chưa được dừng</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Chưa đọc được đồng hồ của bộ ghi</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Không có số sê-ri sản xuất để gán cho bộ ghi</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Số sê-ri sản xuất %1 không vừa trường số sê-ri của bộ ghi</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>Giới hạn sản xuất &quot;%1&quot; không phải là số.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Chương trình bị đóng trước khi kết thúc lượt chạy</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Số sê-ri sản xuất %1 đã được cấp cho một bộ ghi khác</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Số sê-ri sản xuất %1 chưa được đối chiếu với nhật ký sản xuất: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Mẫu không cùng loại với bộ ghi</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Mẫu sản xuất không có mật khẩu</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Không tìm thấy tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>Bộ ghi không phải là bộ ghi hiện tại của cửa sổ</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Không thể lưu số sê-ri sản xuất %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Không thể lưu số mô tả tiếp theo</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Bộ ghi chưa được cấu hình</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Số mô tả sản xuất %1 đã được cấp cho một bộ ghi khác</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 không phải là thư mục có thể lưu giữ các số sê-ri và số đã cấp</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Nhật ký sản xuất không thể nhận dòng của lần chạy này, nên không ghi gì vào bộ ghi: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>Không tìm thấy thư mục sản xuất %1.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Thư mục sản xuất %1 không còn là thư mục mà lần chạy này bắt đầu, như khi thư mục mạng chứa nó không còn được gắn kết.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Cài đặt mặc định</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Đường dẫn gốc</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Tạo thư mục con theo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Ngày (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Đặt tên tệp theo phần sau dấu &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Giờ miền Đông - Ontario &amp;amp; Quebec - hầu hết các địa điểm&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Giờ hiện tại tại địa điểm đã chọn:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Dấu phân cách CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Dấu thập phân Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Năng lượng hoạt hóa MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Trễ nút Bắt đầu (giây)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Tắt tự động nâng cấp</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Khi phát hiện bộ ghi</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Chuyển thẻ</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Thêm ngày và giờ vào tên tệp.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Mở PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Tự động tải lại</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Tiếng bíp nút</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Tiếng bíp cảnh báo</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Màu / Độ rộng / Giao diện</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Đường cong</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Đường cong #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Cảnh báo rất cao</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Cảnh báo cao</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Cảnh báo thấp</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Cảnh báo rất thấp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Hiện tiêu đề</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Hiện thống kê</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Hiện bảng thống kê</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Hiện chú giải</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Số sê-ri (đa liên kết)</translation>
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
        <translation>Kiểu đường</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Kiểu tô màu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Tùy chọn dữ liệu:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Thêm thông số</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Thêm cảnh báo</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Thêm thống kê</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Thêm dữ liệu</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Không màu</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Tô màu chữ</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Tô màu nền</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Đồng bộ đa liên kết theo ngày giờ</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Đồng bộ đa liên kết từ bản ghi đầu</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Làm tròn thời gian khi chọn nhiều</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Màu / Độ rộng PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Dải X &amp;&amp; Y của PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Dải thủ công</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Lấy dải từ đồ thị</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X cuối</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y Max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y Min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y Max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y Min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Tùy chọn PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Thêm dữ liệu vào PDF do ứng dụng này tạo</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Thêm MKT vào báo cáo chọn nhiều</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Thêm bảng chú giải</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Tô các đường chọn nhiều trên đồ thị</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Mở PDF khi đã tạo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Chế độ dữ liệu thô</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Nhiệt độ trong=Đã chỉnh / Nhiệt độ ngoài=Thô</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Buộc bật LCD</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Hiệu chuẩn As Found (tệp hiệu chuẩn được lưu trong đường dẫn tệp dữ liệu của bộ ghi)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Tắt kiểm tra toàn vẹn hiệu chuẩn (buộc chấp nhận)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Kiểm tra toàn vẹn vẫn chạy và được báo cáo, nhưng không còn chặn việc tạo PDF/ini hay ghi vào bộ ghi</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Đường dẫn cài đặt Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Máy cục bộ</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Đường dẫn từ xa</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Đường dẫn:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Địa chỉ máy chủ CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Tên người dùng FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mật khẩu FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Tệp mẫu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Xuất tất cả</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Nhập tất cả</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Giờ hiện tại tại địa điểm đã chọn: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Địa điểm:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Đường dẫn gốc</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Vui lòng khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Đường dẫn Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Không thể ghi các hồ sơ vào %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 không chứa danh sách hồ sơ; giữ nguyên các hồ sơ hiện có.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Xuất cài đặt</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Tệp JSON (*.json);;Mọi tệp (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Đã xuất cài đặt thành công.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Xuất cài đặt thất bại.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Khi bật quản lý người dùng, chỉ quản trị viên mới được nhập cài đặt.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Nhập cài đặt</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Nhập cài đặt thất bại.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Đã nhập cài đặt thành công.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>Năng lượng hoạt hóa là một số kJ/mol từ %1 đến %2: &quot;%3&quot; không được nhận.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 chứa %2 hồ sơ; chương trình giữ tối đa %3. Các hồ sơ hiện tại được giữ nguyên.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Các hồ sơ của %1 sẽ chiếm %2 KB cài đặt, vượt quá %3 KB mà tệp cài đặt chứa được. Các hồ sơ hiện tại được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Thông số &amp; Cấu hình</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Cảnh báo (Thời gian trên / dưới ngưỡng)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Tóm tắt / Thống kê</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Thời gian trôi qua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Nhiệt độ trong °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>Nhiệt độ trong °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Nhiệt độ ngoài °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>Nhiệt độ ngoài °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Nhiệt độ môi trường °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>Nhiệt độ môi trường °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Độ ẩm trong %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Ánh sáng trong Lux</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Chưa đặt thông số</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Tên thiết bị:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Giờ mùa hè</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Phiên bản firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Mô tả:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Số chuyến:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Số chuyến còn lại:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Nhiều lần:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Đơn vị nhiệt độ:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Dải nhiệt độ:</translation>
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
        <translation>Đơn vị độ ẩm:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Dải độ ẩm:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Đơn vị ánh sáng:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Dải ánh sáng:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Tổng số bản ghi:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Tốc độ lấy mẫu:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Trễ khởi động:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Thời điểm bắt đầu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Thời điểm dừng:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Thời lượng ghi:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Cảnh báo cao:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Trễ liên tục trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất cao:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo cao:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo thấp:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Trễ tổng trước cảnh báo rất thấp:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Ngoài thông số rất cao:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Ngoài thông số cao:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Ngoài thông số thấp:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Ngoài thông số rất thấp:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Nhiệt độ cao nhất:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Nhiệt độ thấp nhất:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Nhiệt độ trung bình:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Nhiệt độ động học trung bình:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Dấu trang hiện hành:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Bắt đầu bằng:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Hẹn giờ bắt đầu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Dừng do:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Đầy bộ nhớ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Đạt số bản ghi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Hẹn giờ dừng</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Thời lượng chuyến:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Thời gian trong thông số:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Đã bắt đầu lúc:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Đã dừng lúc:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Tải xuống lúc:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> phút</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Số sê-ri cảm biến:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Thời gian tích lũy:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Mẫu #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Văn bản:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Hình ảnh:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Mẫu #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>Không truy cập được thư mục quản lý người dùng %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Không thể ghi tệp %1: không có dịch vụ tệp.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Đã khôi phục tệp người dùng; hãy khởi động lại ứng dụng trước khi đổi người dùng.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Không thể ghi tệp người dùng %1: không có bộ xáo trộn.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Không thể ghi tệp người dùng %1: một trường không mã hóa được.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Không thể ghi tệp người dùng %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Không thể đọc tệp người dùng %1: không có bộ xáo trộn.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Không thể ghi nhật ký kiểm tra: không có dịch vụ tệp.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Thư mục sao lưu %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Không thể thay thế tệp %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>Thư mục %1 không chứa bản sao lưu nào.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>Bản sao lưu trong %1 không có check.txt hợp lệ.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>Bản sao lưu trong %1 không khớp với check.txt của nó.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Tệp người dùng %1 không có người dùng nào đăng nhập được. Hãy khôi phục từ bản sao lưu.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Chỉ quản trị viên mới được làm việc này.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, gồm tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Không có người dùng này.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Mật khẩu mới phải khác mật khẩu hiện tại và mật khẩu trước đó.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được dùng: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>Không thể xóa quản trị viên mặc định.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>Không thể xóa người dùng đang đăng nhập.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Tệp người dùng %1 bị hỏng. Hãy khôi phục bản sao lưu: chép &quot;ua.bin&quot; từ thư mục sao lưu vào %2 với tên &quot;.ua.bin&quot;.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Không sao lưu gì: thư mục %1 không có tệp người dùng cũng không có nhật ký kiểm tra.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Không khôi phục gì: không thể đọc tệp %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Không khôi phục gì: %1 không bắt đầu bằng bản sao %2 trong bản sao lưu. Tệp nhật ký kiểm tra không bao giờ bị ghi đè hay rút ngắn; hãy so sánh hai tệp.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>Không thể vô hiệu hóa quản trị viên mặc định.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>Không thể vô hiệu hóa người dùng đang đăng nhập.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Không thể ghi bản sao lưu vào thư mục quản trị người dùng %1 hoặc thư mục bên trong nó. Hãy chọn thư mục khác.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Không thể giữ tên người dùng này: %1
Tên chứa &quot;New User&quot; chỉ dành cho người dùng đang được tạo.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Không có gì được sao lưu: thư mục %1 chứa các tệp quản trị người dùng không thuộc bản sao lưu này (%2). Hãy chọn một thư mục trống.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>Không thể khôi phục bản sao lưu trong %1: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Không có gì được sao lưu: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Không có gì được sao lưu: bản sao lưu cần %1 byte và %2 còn trống %3 byte.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Không có gì được khôi phục: quá trình khôi phục cần %1 byte và %2 còn trống %3 byte.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Tệp người dùng %1 đang được một chương trình khác thay đổi; không có gì được lưu. Hãy thử lại.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>Người dùng %1 đã bị thay đổi trong lúc đó ở một cửa sổ khác hoặc trên một máy tính khác, nên không có gì được lưu. Danh sách hiện cho thấy tệp người dùng đúng như hiện trạng: hãy thực hiện lại thay đổi nếu vẫn cần.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Không có gì được sao lưu: %1 là một liên kết hoặc không phải tệp. Hãy xóa nó hoặc chọn thư mục khác.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Không khôi phục gì: %1 là một liên kết, không phải tệp.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Không khôi phục gì: chương trình này không đọc được tệp người dùng %1 trong bản sao lưu, và sau khi khôi phục sẽ không ai đăng nhập được.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Không khôi phục gì: tệp người dùng %1 trong bản sao lưu không có người dùng nào đăng nhập được.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Không thay đổi được tệp người dùng %1; không có gì được lưu. Không dùng được tệp khóa %2 của nó: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Tệp người dùng %1 là liên kết tới %2, nhưng không tìm thấy tệp đó. Không ai đăng nhập được cho đến khi tệp có lại.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Nhật ký kiểm tra không thể nhận dòng của lần chạy này, nên không ghi gì vào bộ ghi: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Tài khoản của %1 đã bị vô hiệu hóa hoặc đã hết hạn: mật khẩu không được thay đổi.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Không thể ghi nhật ký kiểm tra: tệp người dùng %1 không có trong thư mục của nó, như khi thư mục mạng chứa nó không còn được gắn kết.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Mật khẩu mới cho quản lý người dùng.
Nhập mật khẩu cũ và hai lần mật khẩu mới.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Mật khẩu cũ:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Mật khẩu mới:</translation>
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
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Đăng nhập quản lý người dùng</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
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
        <translation>Từ chối ghi hiệu chuẩn: điểm %1 của bảng nằm ngoài phạm vi</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Ghi hiệu chuẩn bị từ chối: %1 không phải là số hữu hạn</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Từ chối ghi hiệu chuẩn: hiệu chuẩn không có hệ số cho bộ ghi này</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Tệp bộ nhớ %1 không còn trên bộ ghi.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Không biết thư mục bộ ghi cho tệp lệnh.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Không thể đọc đồng hồ của bộ ghi.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>Đồng hồ của bộ ghi lệch hơn 2 giây.</translation>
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
        <translation>Dữ liệu ghi có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Tệp dữ liệu %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Tệp dữ liệu %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Dữ liệu ghi không có chu kỳ lấy mẫu.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Không có tệp bộ nhớ q4Lcd trên ổ %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Chưa gắn ổ q4Lcd nào.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Tệp bộ nhớ %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Tệp bộ nhớ %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Mật khẩu dài hơn 16 byte.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 không phải tệp dữ liệu q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Phần đầu của bộ ghi chưa được đọc lại.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Mật khẩu dài hơn 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Dữ liệu ghi có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Không thể ghi tệp dữ liệu.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Tệp dữ liệu %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Tệp dữ liệu %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Dữ liệu ghi không có chu kỳ lấy mẫu.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>trang 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Không còn chuyến nào.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Chưa gắn ổ q4LcdMu nào.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Tệp bộ nhớ %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Tệp bộ nhớ %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Không có PDF bộ ghi nào thuộc về %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Phần đầu của bộ ghi chưa được đọc lại.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Phần đầu đọc lại khác ở byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Tệp bộ nhớ %1 không còn trên bộ ghi.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Không biết thư mục bộ ghi cho tệp lệnh.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>Bộ ghi của %1 không còn được kết nối.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Phần đầu của bộ ghi chưa được đọc lại.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Phần đầu đọc lại khác ở byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 không phải tệp dữ liệu q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Mật khẩu dài hơn 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Dữ liệu ghi có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Tệp dữ liệu %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Tệp dữ liệu %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Dữ liệu ghi không có chu kỳ lấy mẫu.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Tệp mới...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>trang 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>PDF trên bộ ghi khác với mẫu đã ghi vào đó.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Nhiệt độ môi trường</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Chưa gắn ổ q4Mu nào.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Tệp bộ nhớ %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Tệp bộ nhớ %1 có ít bản ghi hơn số khai báo trong phần đầu.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>Thư mục lệnh %1 của bộ ghi không tồn tại.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Không biết ổ bộ ghi cho tệp lệnh.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Tệp uTote mới...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 không phải tệp dữ liệu uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Mật khẩu dài hơn 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>Dữ liệu ghi có ít bản ghi hơn số khai báo trong khối dữ liệu.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Không thể ghi tệp dữ liệu.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Tệp dữ liệu %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Tệp dữ liệu %1 có ít bản ghi hơn số khai báo trong khối dữ liệu.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Không có tệp bộ nhớ uTote trên ổ đã gắn.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Tệp bộ nhớ %1 quá ngắn.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Tệp bộ nhớ %1 có ít bản ghi hơn số khai báo trong khối dữ liệu.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Tệp bộ nhớ %1 không còn trên bộ ghi.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Khối đã ghi vào %1 không đọc lại được.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Tệp dữ liệu %1 bị hỏng: số bản ghi không khớp với các bản ghi trong tệp.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Một tệp dữ liệu lưu tối đa %1 chú thích.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Chỉ số nguyên: phần thập phân không được nhận.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Không thể đọc %1: đây là một liên kết.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Không thể đọc %1: đây không phải là tệp thông thường.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Không thể đọc %1: tệp có %2 byte, nhiều hơn %3 byte mà một tệp loại này có thể chứa.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Không thể đọc %1: tệp kết thúc sau %2 trong số %3 byte.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Không thể mở %1: đây là một liên kết</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Không thể mở %1: đây không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Không thể mở %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Không thể ghi %1 xuống đĩa: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Không thể đóng %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Không thể ghi %1: một chương trình khác đã giữ tệp này hơn %2 giây.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Không thể ghi %1: chỉ ghi được %2 trên %3 byte.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Tệp bộ nhớ %1 không còn trên bộ ghi.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>Phần đầu đã ghi vào %1 không đọc lại được.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Không có PDF bộ ghi nào thuộc về %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Tệp bộ nhớ %1 không còn trên bộ ghi.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>PDF đã ghi vào %1 không đọc lại được.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Các tệp mà lưu tự động không ghi được, liệt kê trong %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Báo cáo chất lượng</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Giấy chứng nhận hiệu chuẩn</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Cập nhật ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Chuyến hiện tại</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Số chuyến tối đa (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Ngày hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Bù nhiệt độ</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Hạn hiệu chuẩn:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Bù độ ẩm</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># Đặt lại</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Cấu hình / Cảnh báo</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Nhiệt độ trong</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Liên tục</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Rất thấp</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Độ ẩm trong</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Nhiệt độ ngoài</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Tốc độ lấy mẫu</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Tự bắt đầu lúc</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Tự dừng lúc</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Bắt đầu thủ công có trễ</translation>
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
        <translation>Thời lượng ghi</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Tự bắt đầu theo nhiệt độ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lặp</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>có trễ</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bật nút Dừng</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Cho phép bắt đầu lại thủ công</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED khi cần</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD luôn bật</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Xác nhận độ chính xác</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>Bật HRL</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Đặt lại cảnh báo thủ công</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Thêm / Sửa văn bản</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Áp dụng cho tất cả</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Lưu và cập nhật dữ liệu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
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
        <translation>Không hỏi</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên đăng nhập:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Mật khẩu phải có ít nhất 6 ký tự, gồm tối thiểu 1 chữ số và 1 chữ in hoa.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Nhập lại mật khẩu:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Mã nhân viên:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Tài khoản hết hạn:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Mật khẩu hết hạn (ngày):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Cấp truy cập:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Hoạt động?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Sau khi mật khẩu hết hạn, tài khoản có thể được mở khóa bởi:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Thời gian chờ trước khi đăng xuất (phút)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Thêm thông điệp vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Sản xuất</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Sản xuất theo lô</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Đường dẫn sản xuất</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Loại thiết bị:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Bật đầu đọc mã vạch</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Dừng bộ ghi</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Lưu VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Lưu TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Lưu CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Lưu PDF của bộ ghi</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Lưu JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kiểm tra phiên bản FW</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lấy</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Mới nhất</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Số bản ghi min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kiểm tra # Đặt lại</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Đọc cảm biến (Min/Max, T/H)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kiểm tra ngày giờ &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Tắt bộ ghi</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Xóa hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Lấy hiệu chuẩn từ máy chủ</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Tăng số mô tả</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Vị trí hiệu chuẩn</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Cột:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Hàng:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Tầng:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Kiểm tra kép</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kiểm tra lịch sử</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Nâng cấp firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Bật điều chỉnh</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Điểm hiệu chuẩn (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lấy, Đặt &amp; Cấu hình</translation>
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
        <translation># Điểm:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Thông tin hiệu chuẩn</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Báo cáo PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Bắt đầu quy trình hiệu chuẩn</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Đồng bộ đường tham chiếu và bộ ghi</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Lần đầu</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>As Found (trước hiệu chuẩn)</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>As Left (sau hiệu chuẩn)</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Đường dẫn bộ ghi:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Tệp tham chiếu T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Tệp tham chiếu H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Đường dẫn PDF:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Bậc đa thức</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Bậc hồi quy đa thức (số điểm - 1 = nội suy chính xác)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Tự động khớp mỗi bộ ghi với bậc có LOOCV thấp nhất (khi đó ô số là giá trị dự phòng)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Khớp</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>So sánh các bậc đa thức trên dữ liệu hiệu chuẩn hiện tại</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Soát</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Âm thầm xác minh hiệu chuẩn của mọi bộ ghi trong danh sách và hiện báo cáo</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Ổn định +/-(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>#Điểm/Bậc/KT:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Sai số +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Độ ẩm Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Dải hợp lệ(°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Dải hiệu chuẩn đã khai báo (degC). Khi Thấp &lt; Cao, dải này thay cho dải danh định của bộ ghi trong kiểm tra độ phủ của Xác minh (giới hạn trong dải danh định). Để 0/0 để dùng dải danh định.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Giới hạn dưới của dải khai báo (degC), ví dụ -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Giới hạn trên của dải khai báo (degC), ví dụ 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Điền cả hai ô bằng dải danh định của bộ ghi hiện tại</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Chỉnh</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Buồng</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Bảng tra buồng</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Vị trí tham chiếu</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Độ bù</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Dòng điện</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Đặt bộ ghi vào chế độ Quản trị.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Đặt bộ ghi vào chế độ Người dùng.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Cắm lại bộ ghi để làm mới dữ liệu.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Đường dẫn nhiệt độ:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Đường dẫn độ ẩm:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Đường dẫn cuối:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Kiểm kê</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Đồng bộ giờ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Tạo PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Kiểm tra nâng cấp</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Tạo bản xác nhận</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Lưu tất cả tệp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Lấy từ cấu hình</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Xác nhận theo đợt</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Xác nhận từ VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Xác nhận cho lô</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Báo cáo xử lý nhiệt</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kiểm tra CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Đọc CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Làm mới VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Đồng bộ RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Bộ ghi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Bộ ghi dữ liệu / Tệp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>CẢNH BÁO</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Chế độ khôi phục</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Đánh giá lại</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Khôi phục</translation>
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
        <translation>Lưu thành...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Danh sách thiết bị</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>gỡ lỗi</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Tạo tệp q4Lcd mới</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Tạo tệp q5 mới</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Tải mẫu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu văn bản</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Lưu tệp văn bản</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Lưu tệp Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Lưu tệp PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Đóng tệp này</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Đóng tất cả tệp</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Cấu hình bộ ghi</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Lấy ngày hiệu chuẩn</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Tạo tệp q4 mới</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Đặt tất cả điều chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Đặt lại tất cả điều chỉnh hiệu chuẩn</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Đặt tất cả hiệu chuẩn lần đầu</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Đặt lại tất cả hiệu chuẩn lần đầu</translation>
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
        <translation>Lấy hiệu chuẩn từ đám mây</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Thẻ sản xuất</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Xuất Excel theo lô</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Xuất văn bản theo lô</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Xuất PDF theo lô</translation>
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
        <translation>Sao lưu Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Khôi phục Người dùng / Quản trị</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Đặt tất cả As Found</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Đặt lại tất cả As Found</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Đặt tất cả As Left</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Đặt lại tất cả As Left</translation>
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
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Mở tệp</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Mẫu đã chọn không khớp với thiết bị hiện tại: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> dành cho Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> dành cho Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Xong, vui lòng rút bộ ghi: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Thao tác này sẽ cấu hình bộ ghi.<byte value="xd"/>Mọi dữ liệu trong bộ nhớ của bộ ghi sẽ bị xóa. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Tùy chọn không được thay đổi: người dùng đã mở chúng không còn đăng nhập.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Chưa cung cấp mật khẩu của bộ ghi.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Không được ghi vào nhật ký kiểm tra: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Không thể ghi tệp nhật ký kiểm tra %1: thao tác này không được ghi lại.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>id phải gồm 1 đến 16 chữ cái, chữ số hoặc &quot;-&quot;.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Chưa yêu cầu ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Lấy ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Chưa gửi ngày hiệu chuẩn: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Chưa yêu cầu tệp hiệu chuẩn: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Mở tệp hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Tệp hiệu chuẩn (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Hệ số hiệu chuẩn mới sẽ được chuyển vào bộ ghi trong lần cấu hình tới.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Bộ ghi dữ liệu</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Lấy tệp hiệu chuẩn từ máy chủ: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Từ chối ghi hiệu chuẩn: kiểm tra toàn vẹn thất bại</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Từ chối ghi hiệu chuẩn: hiệu chuẩn này là của %1, không phải của %2 của bộ ghi này</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Từ chối ghi hiệu chuẩn: tệp hiệu chuẩn đã được đọc cho một loại mẫu khác; hãy mở lại khi bộ ghi này đang được chọn</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Ghi hiệu chuẩn vào bộ ghi: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Xóa hiệu chuẩn khỏi bộ ghi: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Không đọc được tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Không lưu được tệp hiệu chuẩn: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Mở tệp hiệu chuẩn tham chiếu</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Đường dẫn hiệu chuẩn bộ ghi</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Đường dẫn PDF báo cáo hiệu chuẩn</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>CalReport tự động: Đã dừng!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Thu phóng vừa màn hình</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Đặt lại thu phóng</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Không ghi được %1.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Lưu ý: bạn đã chọn tùy chọn Bắt đầu có thể xảy ra sau khi đến thời điểm Tự dừng, là lúc kết thúc việc ghi.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Đang cấu hình một bộ ghi.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Đang cập nhật firmware.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Vui lòng chờ: %1 chưa xong.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Xác minh thất bại, bộ ghi: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Mật khẩu dài hơn 16 byte.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>Tốc độ lấy mẫu bằng 0: hãy đặt trước khi cấu hình bộ ghi.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Thời điểm tự bắt đầu đã qua.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Thời điểm tự dừng đã qua.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Cấu hình bộ ghi: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Đang xác minh bộ ghi: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Không thể ghi mẫu của bộ ghi: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Không thể ghi mẫu vào bộ ghi: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Không thể ghi lệnh đồng hồ vào bộ ghi: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Không mở được tệp: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>không phải tệp dữ liệu của bộ ghi đã biết</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>tệp bị hỏng</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Đường dẫn gốc này không tồn tại: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Đã lưu:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>Bảng báo cáo không có hàng nào của bộ ghi này.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Lưu tệp thành...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tệp văn bản (*.txt);;Tệp Excel (*.csv);;Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Đã sao chép đồ thị vào bộ nhớ tạm.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Đường dẫn gốc</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Mở tệp mẫu</translation>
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
        <translation>Điểm kết thúc báo cáo phải sau điểm bắt đầu báo cáo: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Đồ thị không hiển thị bản ghi nào của lần ghi này.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Không thể đọc lại dữ liệu ghi: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Không ghi vào ổ riêng của bộ ghi: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>Khoảng thời gian dài hơn dữ liệu ghi của: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Văn bản được giữ cùng %1 cho đến khi lưu.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Không lấy được firmware mới nhất từ máy chủ cập nhật.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - không được ghi vào nhật ký kiểm tra</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Không ghi hiệu chuẩn: bộ ghi đã thay đổi trong khi đang lấy hiệu chuẩn.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Người dùng: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Cảnh báo!

Mật khẩu không đúng, vui lòng thử lại...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Tên người dùng này đã được dùng: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Không thể lưu cài đặt.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Đổi thời gian chờ: %1 phút</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Đường dẫn đích sao lưu</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Đã sao lưu xong.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Thành công</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sao lưu thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Đường dẫn khôi phục</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Khôi phục thất bại.
Lỗi</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Đã khôi phục xong.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Thành công
Hãy khởi động lại ứng dụng...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Đánh giá lại: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Đã dừng, sẵn sàng bắt đầu lại</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Đang trễ khởi động</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Đang giám sát</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Đang ghi dữ liệu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (tệp)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>Người dùng đang đăng nhập không có quyền thực hiện thao tác này.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Cấu hình thất bại, bộ ghi: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Cấu hình thất bại: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Không thể truy cập trang web của nhà sản xuất. Hãy kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Sẽ không có gì được ghi vào bộ ghi.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>Thẻ cấu hình không hiển thị %1: không có gì được ghi.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Độ trễ hoặc tổng thời gian cảnh báo %1 không thể lưu ở chu kỳ lấy mẫu %2: hãy nhập giá trị ngắn hơn. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Độ trễ hoặc tổng thời gian cảnh báo %1 dài hơn mức bộ ghi lưu được ở chu kỳ lấy mẫu %2 (tối đa %3). Không có gì được ghi.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Độ trễ khởi động %1 dài hơn mức ô nhập chứa được: hãy nhập giá trị ngắn hơn. Không có gì được ghi.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 không chứa địa chỉ http hoặc https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>Địa chỉ trang chủ không được sử dụng: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Không đọc được cài đặt; chương trình dùng cài đặt mặc định: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 nằm trong thư mục người dùng %2, nơi chỉ phần quản lý người dùng được ghi.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 dẫn qua một liên kết vào thư mục người dùng %2, nơi chỉ phần quản lý người dùng được ghi.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>Không thể dùng %1: các liên kết của nó tạo thành vòng lặp hoặc một chuỗi quá dài để lần theo.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>Không thể dùng %1: không đọc được liên kết %2 trên đường dẫn.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - các số đo giữ nguyên chu kỳ lấy mẫu đã ghi</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 không nằm trong thư mục tệp nào: hãy chọn đường dẫn gốc trong phần tùy chọn.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Không thể lưu cài đặt: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Không thể ghi %1: thư mục %2 trên đường dẫn là một liên kết, không phải thư mục</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Hồ sơ %1 không còn trong cài đặt: nó đã bị xóa ở một cửa sổ khác. Không có gì được thay đổi.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>Không ghi được %1: chỉ lưu tên kết thúc bằng .vxl, .txt, .csv hoặc .pdf.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>chỉ mở tệp dữ liệu của bộ ghi có đuôi .vxl</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Chưa nhận được ngày hiệu chuẩn của %1 từ máy chủ: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Chưa lấy được ngày hiệu chuẩn của %1 từ phản hồi của máy chủ: bộ ghi chưa được cấu hình.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Chưa gửi ngày hiệu chuẩn của %1 đến máy chủ: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Độ dài mật khẩu tối đa: 16 ký tự</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>đây là một thư mục, không phải tệp</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>đây là một ống có tên (FIFO), không phải tệp</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>đây là một socket, không phải tệp</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>đây là một thiết bị, không phải tệp</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>đây là một liên kết, không phải tệp</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; tệp mới vẫn ở đó, dù ổ đĩa chưa xác nhận</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>tệp hiện có chứa một bản ghi khác và được giữ lại</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 bên cạnh có thể thuộc về một bộ ghi khác và được giữ lại</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>tệp hiện có có thể thuộc về một bộ ghi khác và được giữ lại</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Không thể tạo tệp khóa %1: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Tệp đọc lại khác với nội dung đã ghi.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Lỗi vào/ra</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Không còn chỗ trống trên thiết bị</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Đã vượt quá hạn mức đĩa</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Hệ thống tệp chỉ đọc</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Không có quyền truy cập</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Thao tác không được phép</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Không có tệp hoặc thư mục này</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Không phải là thư mục</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Là một thư mục</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Tệp đã tồn tại</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Tên tệp quá dài</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Quá nhiều cấp liên kết tượng trưng</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tệp quá lớn</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Tham chiếu tệp đã cũ</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Không có khóa nào khả dụng</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Không có thiết bị hoặc địa chỉ này</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Không có thiết bị này</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Thiết bị hoặc tài nguyên đang bận</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Bộ nhớ đã dùng:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Không thể tạo thư mục %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Không thể khóa %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Không thể khóa %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
</context>
</TS>
