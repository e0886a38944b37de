<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferences dialog page by page with profiles and the settings exchange file; template buttons for series configuration behind a hashed administrator password; about box.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu and Q5 loggers: reading, decoding, data files and the configuration tab.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd loggers: configuration, password and display settings, write and verify.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - User administration with hashed passwords and the audit trail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Main window, logger tree, status panel and automatic saving.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary folder for the logger template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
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
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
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
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>This logger family has no data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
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
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>Summary / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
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
        <source>Out of Spec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check History</source>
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
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQ5</name>
    <message>
        <source>Cannot open the Q5 image %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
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
        <source>Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmLine.png);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-image: url(:/Pictures/alarmFill.png);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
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
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationHeader</name>
    <message>
        <source>Calibration write refused: point %1 of the table is out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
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
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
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
        <source>The password is longer than 16 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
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
        <source>Cannot write the data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file %1 is too large.</source>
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
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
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
        <source>No logger PDF belongs to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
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
        <source>The data file %1 is too large for a q4Mu recording.</source>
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
        <source>New file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF on the logger differs from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. Temp.</source>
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
        <source>Statement of Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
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
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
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
        <source>The recording holds fewer records than its block says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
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
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the scratch file.</source>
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
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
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
        <translation>zzz&apos;T&apos; hh&apos;S&apos;mm&apos;M&apos;ss&apos;s&apos;</translation>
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
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*%2);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report stop must come after the report start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
