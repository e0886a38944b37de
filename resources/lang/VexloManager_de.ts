<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmname</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Einstellungsdialog Seite für Seite mit Profilen und der Datei zum Austausch der Einstellungen; Vorlagen-Schaltflächen für die Serienkonfiguration hinter einem gehashten Administratorpasswort; Info-Fenster.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu- und Q5-Logger: Auslesen, Dekodieren, Datendateien und die Registerkarte Konfiguration.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd-Logger: Konfiguration, Passwort und Anzeigeeinstellungen, Schreiben und Prüfen.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Benutzerverwaltung mit gehashten Passwörtern und der Audit-Trail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Hauptfenster, Logger-Baum, Statusanzeige und automatisches Speichern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>von den Entwicklern von VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>Der Logger wurde entfernt.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Dieser Eintrag ist ein Dokument, kein angeschlossener Logger.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>Der zurückgelesene Header weicht ab.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>Das PDF auf dem Logger weicht ab.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>Die Logger-Uhr wurde nicht gestellt.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Eine Logger-Konfiguration läuft.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Dieser Logger kann mit diesem Programm nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Der Logger konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Die Speicherdatei des Loggers ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Für diesen Logger kann keine loggerseitige PDF-Vorlage gezeichnet werden.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>Der Logger enthält „%1“ statt des verlangten „%2“.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Der Lauf konnte vor dem Schreiben des Loggers nicht erfasst werden: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Es wurde nichts an den Logger gesendet: Sein Zustand konnte nicht gelesen werden, oder er hat sich inzwischen geändert.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Der Server antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Der Server sandte mehr als %1 Bytes: Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Der Server sandte %1 s lang nichts.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Der Server hat seine Antwort nicht innerhalb von %1 s abgeschlossen: Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>Die Antwort des Servers brach nach %1 Bytes ab.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Nichts in %1 zu schreiben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Keine Einstellungen oder kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Es gibt keine Einstellungen zum Exportieren.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Die Datei ist keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Die Datei enthält keine Einstellungen.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Die Einstellungen können nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Keine Einstellung heißt %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Für Kalibrierdateien ist kein Ordner festgelegt.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Die Kalibrierdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Dies ist keine Kalibrierdatei: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Die Kalibrierdatei %1 wird abgelehnt: %2 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Die Datei nennt keine Programmversion (Settings/appVersion): Sie enthält keine Einstellungen, die dieses Programm liest.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Die Datei enthält %1 Profile; das Programm behält höchstens %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Die Datei enthält keine Einstellung, die dieses Programm liest.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Die importierten Einstellungen würden %1 KB belegen, mehr als die %2 KB, die die Einstellungsdatei fasst.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Nicht übernommen, ein Wert des falschen Typs; ihre Werte hier bleiben erhalten: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Keine Einstellungen dieses Programms, ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Nicht in der Datei, ihre Werte hier bleiben erhalten: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Die Einstellungen enthalten %1 Profile; das Programm behält die ersten %2, und das nächste Speichern der Einstellungen behält nur diese.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Die Einstellungsdatei %1 wurde abgeschnitten; in sie wird nichts geschrieben, bis die Einstellungen vollständig gespeichert sind.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertyp:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Neue Firmware-Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Neue Firmware-Version:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware-Aktualisierung... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Die Firmware-Version kann aus dieser Datei nicht gelesen werden.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Update-Server nicht erreichbar: keine Antwort (Netzwerk gesperrt?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Aktualisierung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Die Einstellungen des Loggers sind in %1 gesichert</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>Der Dialog wurde während der Aktualisierung geschlossen.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Warten auf Neustart des Loggers...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>Der Logger wurde für die Aktualisierung nicht neu gestartet.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-Aktualisierung vorbereiten</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>Der Logger meldete sich für die Aktualisierung nicht zurück.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>Der Logger wurde nach dem Hochladen nicht neu gestartet.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>Dieser Logger erlaubt keine Firmware-Aktualisierung.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>Der Logger ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>Die Firmware-Version kann aus der Datei nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>Die Einstellungen des Loggers konnten nicht in %1 gesichert werden.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger neu starten</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>Die Verbindung zum Logger wurde getrennt.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>Die Aktualisierungsanforderung konnte nicht auf den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware wird hochgeladen...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>Die HEX-Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>Die Uhr des Loggers konnte nicht gestellt werden.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>Die Firmware konnte nicht auf den Logger geschrieben werden.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>Der Logger meldete sich nach dem Hochladen nicht zurück.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger wird neu konfiguriert...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>Die gesicherten Einstellungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>Es gibt kein Hauptfenster, aus dem die Konfiguration geschrieben werden kann.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>Die Konfiguration konnte nicht auf den Logger zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualisierung abgeschlossen...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Verbindung zum Update-Server...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Keine Online-Firmware für dieses Gerät / diese Revision verfügbar</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Update-Server nicht erreichbar: kein Netzwerkzugang oder durch Firewall/Proxy gesperrt</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Server OK, neueste Firmware: %1 - wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Update-Server gesperrt: unerwartete Antwort (Firmen-Proxy oder Captive Portal?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware heruntergeladen: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>Das Hauptfenster hat die wiederhergestellten Einstellungen nicht angezeigt.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>Vor dem Zurückschreiben der Einstellungen wurde ein anderer Logger zum aktuellen Logger.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Diese Firmware-Datei ist für eine andere Logger-Familie bestimmt.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Die Firmware-Datei kann nicht geändert werden, während die Aktualisierung läuft.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>der Logger kam mit der Firmware %1 zurück, nicht mit %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Die Firmware-Datei wurde nach der Auswahl geändert: Sie enthält jetzt %1, nicht %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Achten Sie darauf, die richtige lokale Zeitzone zu wählen.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Die Zeitzone ändern Sie unter „Einstellungen“</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-Menü</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Anz. Messwerte</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / Stopp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-Optionen</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./Feuchte wechs.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Feuchte groß / Temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30 s anzeigen</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-Bereiche</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / Min setzen</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>Der Logger enthält das Maximum %1 und das Minimum %2, die der Sensorbereich %3 bis %4 nicht als Bereich fasst: die Felder zeigen den Bereich, den OK schreibt.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>Der Logger unter %1 ist nicht mehr der gelesene.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>Der Logger hat in %1 keine Live-Messwerte geliefert.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Diese Loggerfamilie hat keine Datendatei.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Diese Loggerfamilie hat kein loggerseitiges PDF.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Diese Loggerfamilie kann nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Diese Loggerfamilie nimmt keine Befehle an.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Dieser Logger erlaubt keine Firmware-Aktualisierung.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Die Datei %1 des Loggers ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Die Datei %1 des Loggers enthält nicht die Firmware, die hineingeschrieben wurde.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>Das Firmware-Abbild ist ein %1-Abbild; dieser Logger benötigt das %2-Abbild.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>Das Firmware-Abbild umfasst %1 Bytes; das %2-Abbild, das dieser Logger benötigt, umfasst %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 ist keine Firmware-Datei im Format „.hex“.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Die Firmware-Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Das Firmware-Abbild %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>Die Prüfsumme bei 0x%1 des Firmware-Abbilds passt nicht zu dessen Bytes.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>Das Firmware-Abbild enthält keine Version: Seine Hauptversionsnummer ist 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>Der Logger bietet neben %1 keine „.TXT“-Datei zur Aufnahme der Firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>Zeile %1 der Firmware-Datei ist kein Intel-HEX-Datensatz.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>Die Prüfsumme des Datensatzes in Zeile %1 der Firmware-Datei stimmt nicht.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Die Firmware-Datei endet nicht mit dem Endedatensatz „:00000001FF“.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Die Logger-Vorlage %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Die Logger-Vorlage ist zu groß für die Feldtabelle des Loggers.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Der Logger-Vorlage fehlt das Feld %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Der Logger-Vorlage fehlt das Feld %1 auf %2.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Das Feld %1 der Logger-Vorlage hat keine Breite.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>Messwertkurve</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>zweite Messwertkurve</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>Alarmlinie %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>Das Firmware-Abbild %1 ist bereits vorhanden und unterscheidet sich vom Abbild von %2: Es wurde nicht ersetzt. Verschieben oder entfernen Sie es und wählen Sie dann die HEX-Datei erneut.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Die Firmware-Datei enthält keine Firmware für diesen Logger: Ihre Datensätze reichen nicht bis zum Anfang des Codes bei 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Die Firmware-Datei enthält keine Firmware für diesen Logger: Ihre Datensätze reichen nicht bis zum Versionsblock bei 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Die Firmware-Datei enthält keine eigene Prüfsumme: Ihre Datensätze reichen nicht bis 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>Das Firmware-Abbild enthält keine Version: Sein Versionsblock ist gelöscht.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>Das Firmware-Abbild enthält keine Firmware: Sein Codebereich ist gelöscht.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Diese Firmware-Datei ist für eine andere Logger-Familie bestimmt.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Der Name der Firmware-Datei sagt nicht, für welche Logger-Familie sie bestimmt ist, und ein %1-Abbild lässt sich an seinen Bytes nicht von dem einer anderen Familie unterscheiden. Nur eine Datei, die so benannt ist, wie der Hersteller seine Abbilder benennt, beginnend mit %2, wird angenommen.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>Der Logger auf diesem Laufwerk ist nicht der, der gelesen wurde: Seine Familie, sein Modell oder seine Seriennummer hat sich seitdem geändert. Es wurde nichts auf ihn geschrieben: Schließen Sie ihn erneut an, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Das Firmware-Abbild %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibrierdatei auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Kalibrierdatei konnte nicht vom Server geladen werden.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Aktualisierungsinformationen auf dem Server nicht gefunden:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Dieses Programm ist auf dem neuesten Stand: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Aktualisierung erzwingen</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Diese neue Version ist verfügbar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Möchten Sie diese Aktualisierung installieren?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger neu laden: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Logger nicht ausgelesen: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Die Kalibrierdatei ist nicht die angeforderte: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Die Dateien wurden erfolgreich gespeichert:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>Die Benutzerverwaltung wurde nicht geändert: Der Audit-Trail konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Dieses Stammverzeichnis existiert nicht: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden; das Programm verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Sie konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Ihr Inhalt wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>Die Benutzerverwaltung bleibt mit der Benutzerdatei %1 eingeschaltet.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gefunden; das Programm verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Sie wurde im Namen des Ordners der Benutzerverwaltung abgeschnitten, von dem „%1“ übrig ist: Die Benutzerverwaltung bleibt eingeschaltet, und niemand kann sich anmelden, bis die Einstellungsdatei diesen Ordner wieder nennt.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Noch nicht im Audit-Trail erfasst: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Dieser Logger / diese Datei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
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
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transportnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbl. Transporte:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemp.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Mittl. kinet. Temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Zeit in Spez.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startzeitpunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppzeitpunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Datei erstellt am:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Höchste Feuchte:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Tiefste Feuchte:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Durchschnittsfeuchte:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software-Version:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Dieser q4Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Klimakammer von Vexlo geprüft.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Einweg Int. Temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Mehrweg Temp./Feuchte</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Mehrweg Ext. Temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Mehrweg Int. Temp.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo Virus-Hitzebehandlung    Datei erstellt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Qualitätsbericht             Datei erstellt am:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Genauigkeitserklärung: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar. Gerät:</translation>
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
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Messwertlimit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Außer Spez.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfiguriert von:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfiguriert am:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Zeit/Datum TT/MM/JJ</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Anz. Messwerte</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. Transp.-Dauer:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Lcd hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Datei erstellt mit:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Kein Kanal dieses Loggers wird angezeigt: Der Bericht hätte keine Seite.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Dieser q4Lcd hat eine Genauigkeit von ±2,0%RH von 0%RH bis 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Lcd hat eine Genauigkeit von ±0,2°C von -40°C bis +80°C und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Dieser q4Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Dieser q4Lcd hat eine Genauigkeit von ±0,3°C von -40°C bis +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Feuchte %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Mehrweg Hochtemp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Mehrweg Int. T/Feuchte</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Mu mit einer typ. Temperaturgenauigkeit von +/-0,2°C von -40°C bis +80°C (-40°F bis +176°F), Ansprechzeit (T63%) 2 s und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Mu hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Dieser q4Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Vexlo kalibriert.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser q4Lcd mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %RH von 0 bis 100%RH, Ansprechzeit (T63%) 4 s und einer Auflösung von 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Mehrweg Smart Logger</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistik</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Dieser jCase, Genauigkeit +/-0,5°C bei -40°C bis -10°C, +/-0,3°C bei -10°C bis 80°C (+/-0,9°F bei -40°F bis 14°F, +/-0,6°F bei 14°F bis 176°F), Auflösung 0,01°C (°F), wurde in der Kalibrierkammer von Orvand Recorders temperaturkalibriert.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Produktcode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Seriennr.     Produktcode            Beschreibung</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Keiner der ausgewählten Logger ist ein auslesbarer q4LcdMu-Logger.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Der erste ausgewählte Logger zeigt weder Temperatur noch Feuchte: Der Bericht hätte keine Seite.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>die Aufzeichnungen liegen für eine Zeitachse zu weit auseinander</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>das Messintervall des ersten Loggers ist 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>kein Logger hat eine Startzeit</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Die ausgewählten Logger haben keine gemeinsame Zeitachse: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Das PDF-Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Zyklusbeginn:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Zyklusende:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Zyklusdauer:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Anz. Logger:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Maximum:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Minimum:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoch- &amp; Tiefpunkte</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warm- &amp; Kaltpunkte</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Datensatz:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Die verwendete Referenzausrüstung ist auf das National Institute of Standards and Technology rückführbar.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Dieser q4Lcd mit einer Genauigkeit von +/-0,2°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Vexlo kalibriert.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Lcd mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Dieser q4Mu mit einer Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und einer Auflösung von 0,01°C (°F) wurde in der Kalibrierkammer von Vexlo kalibriert.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4HT mit einer Genauigkeit von +/-0,2°C von -40°C bis +125°C (-40°F bis +257°F) und einer Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Dieser q4MuH mit einer typ. Genauigkeit der relativen Feuchte von 1,8 %RH von 0 bis 100%RH, Ansprechzeit (T63%) 4 s und einer Auflösung von 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Dieser q4Mu hat eine Genauigkeit von +/-0,3°C von -40°C bis +80°C (+/-0,6°F von -40°F bis +176°F) und eine Auflösung von 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Kein %1-Logger, für den eine Berichtsvorlage erstellt werden kann.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>Die PDF-Bibliothek konnte die Berichtsvorlage nicht beginnen.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 „%2“ enthält „%3“, was der Logger für eines seiner Berichtsfelder halten würde. Ändern Sie den Text und konfigurieren Sie erneut.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>Die PDF-Bibliothek konnte die Berichtsvorlage nicht schreiben.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Die Berichtsvorlage hat %1 Bytes; der Logger kann nur %2 adressieren.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>ihre Kurven</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>ihr Histogramm</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>ihre Markierungen</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>ihre Grenzlinien</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Die Berichtsvorlage enthält %1 nicht dort, wo der Logger danach sucht.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Die Berichtsvorlage konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Kein Logger der Auswahl hat Messwerte.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Die Logger haben keine gemeinsame Zeitachse.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internes Licht (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Zeit</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe Temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Umgebungstemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Warten auf Barcode-Seriennr.</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 stoppen...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FEHLER...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmware-Version: FEHLER </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doppelprüfung: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Doppelprüfung: FEHLER</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Nicht genug Daten</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lesen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Dieser Logger ist nicht konfiguriert!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperaturfehler = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Feuchtefehler = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum und Uhrzeit des Loggers=%1
sind falsch: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Version prüfen: FEHLER</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Falscher Loggertyp. Vorlage=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Vorlage laden: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>FEHLER: Die Produktionsvorlage enthält kein Passwort</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibrier-Justierwerte vom Server holen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEHLER: Kalibrierdatei nicht gefunden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibriertermine holen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppelprüfung...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Das Produktionsprotokoll hat kein Programm, über das es schreiben kann.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>Die Zeile des Produktionsprotokolls wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Noch nicht ins Produktionsprotokoll geschrieben, ein anderes Programm hält es: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Die Zeilen des Produktionsprotokolls, die ein anderes Programm hält, wurden nicht für den nächsten Start aufbewahrt: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>Die Zeile des Produktionsprotokolls, das ein anderes Programm hält, ist noch nicht für den nächsten Start aufbewahrt: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Die Zeilen des Produktionsprotokolls, die ein anderes Programm hält, sind jetzt für den nächsten Start aufbewahrt.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Der PDF-Bericht wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Produktion vor dem Ende des Laufs ausgeschaltet</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Anderer Logger vor dem Ende des Laufs angeschlossen</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Logger vor dem Ende des Laufs entfernt</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Logger nicht vom Produktionsmodell</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Vorlage nicht geladen</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Kalibrierung nicht geschrieben</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Logger nicht ausgeschaltet</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Logger nicht gestoppt</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Uhr des Loggers nicht gelesen</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Keine Produktionsseriennummer für den Logger</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Die Produktionsseriennummer %1 passt nicht in das Seriennummernfeld des Loggers</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>Der Produktionsgrenzwert &quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programm vor dem Ende des Laufs geschlossen</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Die Produktionsseriennummer %1 wurde bereits einem anderen Logger gegeben</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Die Produktionsseriennummer %1 wurde nicht mit dem Produktionsprotokoll abgeglichen: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Vorlage nicht vom Typ des Loggers</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Die Produktionsvorlage enthält kein Passwort</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Kalibrierdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>Der Logger ist nicht der aktuelle des Fensters</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Die Produktionsseriennummer %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Die nächste Beschreibungsnummer konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Logger nicht konfiguriert</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Die Produktionsbeschreibungsnummer %1 wurde bereits einem anderen Logger gegeben</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 ist kein Ordner, in dem die vergebenen Seriennummern und Nummern aufbewahrt werden können</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Das Produktionsprotokoll kann die Zeile dieses Laufs nicht aufnehmen, daher wird nichts in den Logger geschrieben: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>Der Produktionsordner %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Der Produktionsordner %1 ist nicht mehr der Ordner, mit dem dieser Lauf begonnen hat, wie es geschieht, wenn der Netzwerkordner, auf dem er liegt, nicht mehr eingebunden ist.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Stammverzeichnis</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Unterordner nach:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (JJJJMMTT)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Dateiname nach Trennzeichen &apos;|&apos; setzen</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuelle Uhrzeit am gewählten Ort:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatureinheit:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-Trennzeichen:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-Dezimalzeichen:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Ea für MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Verzög. Starttaste (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-Update aus</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bei Logger-Erkennung</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Registerkarte wählen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum und Uhrzeit an den Dateinamen anhängen.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch neu laden</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farbe / Breite / Designs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Kurve 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Sehr hoher Alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Hoher Alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Niedriger Alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Sehr niedriger Alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiktabelle anzeigen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenden anzeigen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Seriennummer (Multi-Link)</translation>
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
        <translation>Stil Linien</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil gefüllt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Datenoptionen:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Spezifikationen hinzufügen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarme hinzufügen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistik hinzufügen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Daten hinzufügen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Ohne Farben</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farbiger Text</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-Link nach Datum und Uhrzeit synchronisieren</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-Link ab erstem Messwert synchronisieren</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Zeit der Mehrfachauswahl runden</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-Farbe / -Breite</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF-Bereiche X &amp;&amp; Y</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne Temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereich aus Grafik übernehmen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X Anfang</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X Ende</translation>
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
        <translation>Feuchte</translation>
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
        <translation>PDF-Optionen.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Daten in das von diesem Programm erzeugte PDF aufnehmen</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT in den Bericht der Mehrfachauswahl aufnehmen</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Legendentabelle hinzufügen</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Kurven der Mehrfachauswahl in der Grafik füllen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF nach dem Erstellen öffnen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rohdatenmodus</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justiert / Ext. T=roh</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD immer EIN</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Kalibrierung „As Found“ (die Kalibrierdatei wird im Datendateipfad des Loggers gespeichert)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Integritätsprüfung der Kalibrierung ausschalten (Annahme erzwingen)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Die Integritätsprüfung läuft weiter und wird gemeldet, blockiert aber nicht mehr die PDF-/INI-Erzeugung oder das Schreiben auf den Logger</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pfad der Benutzer-/Admin-Einstellungen</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokaler Rechner</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse des CalCert-Servers</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-Benutzername</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-Passwort</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profile bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Vorlagendatei:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe Temperatur</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuelle Uhrzeit am gewählten Ort: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammverzeichnis</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibrierpfad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Benutzer-/Admin-Pfad</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Die Profile konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 enthält keine Profilliste; die Profile bleiben erhalten.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Einstellungen erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Export der Einstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Bei eingeschalteter Benutzerverwaltung kann nur ein Administrator Einstellungen importieren.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import der Einstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Einstellungen erfolgreich importiert.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>Die Aktivierungsenergie ist eine Zahl in kJ/mol von %1 bis %2: „%3“ wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 enthält %2 Profile; das Programm behält höchstens %3. Die Profile bleiben unverändert.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Die Profile aus %1 würden %2 KB der Einstellungen belegen, mehr als die %3 KB, die die Einstellungsdatei fasst. Die Profile bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spezifikation &amp; Konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarme (Zeit über / unter Alarmgrenzen)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Übersicht / Statistik</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Interne T.°C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>Interne T.°F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Externe T.°C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>Externe T.°F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Umgebungs-T.°C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>Umgebungs-T.°F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne r.F.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Interne Lux</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Transportnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Verbleibende Transporte:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Mehrfach:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-Einheit:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-Bereich:</translation>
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
        <translation>Feuchteeinheit:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Feuchtebereich:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lux-Einheit:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereich:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterie:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Messwerte gesamt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Messintervall:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startverzögerung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoppzeit:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Aufzeichnungsdauer:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Extrem hoher Alarm:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Hoher Alarm:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Niedriger Alarm:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Extrem niedriger Alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Extrem hoch, Verzögerung bis Alarm (fortlaufend):</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoch, Verzögerung bis Alarm (fortlaufend):</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niedrig, Verzögerung bis Alarm (fortlaufend):</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Extrem niedrig, Verzögerung bis Alarm (fortlaufend):</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Extrem hoch, Verzögerung bis Alarm (gesamt):</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoch, Verzögerung bis Alarm (gesamt):</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niedrig, Verzögerung bis Alarm (gesamt):</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Extrem niedrig, Verzögerung bis Alarm (gesamt):</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Extrem hoch, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoch, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niedrig, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Extrem niedrig, außerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Höchsttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Tiefsttemperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Durchschnittstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Mittlere kinetische Temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive Markierungen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestartet durch:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Start-Timer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestoppt durch:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Messwertlimit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stopp-Timer</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Transportdauer:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Zeit innerhalb der Spezifikation:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Startzeitpunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoppzeitpunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Ausgelesen am:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Betriebszähler:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Vorlage Nr.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Vorlage Nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>Der Ordner der Benutzerverwaltung %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: keine Dateidienste.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Die Benutzerdatei wurde wiederhergestellt; starten Sie das Programm neu, bevor Sie Benutzer ändern.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Die Benutzerdatei %1 kann nicht geschrieben werden: kein Verschlüsselungsmodul.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Die Benutzerdatei %1 kann nicht geschrieben werden: Ein Feld konnte nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Die Benutzerdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Die Benutzerdatei %1 kann nicht gelesen werden: kein Verschlüsselungsmodul.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Der Audit-Trail kann nicht geschrieben werden: keine Dateidienste.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Der Sicherungsordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Die Datei %1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>Der Ordner %1 enthält keine Sicherung.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>Die Sicherung in %1 hat keine gültige check.txt.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>Die Sicherung in %1 stimmt nicht mit ihrer check.txt überein.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Die Benutzerdatei %1 enthält keinen Benutzer, der sich anmelden kann. Stellen Sie sie aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Nur ein Administrator darf dies tun.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben, darunter mindestens 1 Ziffer und 1 Großbuchstaben.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Dieser Benutzer existiert nicht.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Achtung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Das neue Passwort muss sich vom aktuellen und vom vorherigen Passwort unterscheiden.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist vergeben: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>Der Standardadministrator kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>Der angemeldete Benutzer kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Die Benutzerdatei %1 ist beschädigt. Stellen Sie eine Sicherung wieder her: Kopieren Sie „ua.bin“ aus dem Sicherungsordner als „.ua.bin“ nach %2.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Nichts wurde gesichert: Der Ordner %1 enthält weder eine Benutzerdatei noch einen Audit-Trail.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Nichts wurde wiederhergestellt: Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Nichts wurde wiederhergestellt: %1 beginnt nicht mit seiner Kopie %2 in der Sicherung. Eine Audit-Trail-Datei wird nie überschrieben oder gekürzt; vergleichen Sie die beiden Dateien.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>Der Standardadministrator kann nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>Der angemeldete Benutzer kann nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Eine Sicherung kann nicht in den Benutzerverwaltungsordner %1 oder einen Ordner darin geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Dieser Benutzername kann nicht behalten werden: %1
Ein Name mit &quot;New User&quot; ist nur für einen Benutzer bestimmt, der gerade angelegt wird.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Es wurde nichts gesichert: Der Ordner %1 enthält Dateien der Benutzerverwaltung, die nicht zu dieser Sicherung gehören würden (%2). Wählen Sie einen leeren Ordner.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>Die Sicherung in %1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Es wurde nichts gesichert: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Es wurde nichts gesichert: Die Sicherung benötigt %1 Bytes, und %2 hat %3 Bytes frei.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Es wurde nichts wiederhergestellt: Die Wiederherstellung benötigt %1 Bytes, und %2 hat %3 Bytes frei.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Die Benutzerdatei %1 wird gerade von einem anderen Programm geändert; es wurde nichts gespeichert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>Der Benutzer %1 wurde inzwischen in einem anderen Fenster oder auf einem anderen Computer geändert, und es wurde nichts gespeichert. Die Liste zeigt jetzt die Benutzerdatei, wie sie ist: Nehmen Sie die Änderung erneut vor, falls sie noch nötig ist.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Es wurde nichts gesichert: %1 ist eine Verknüpfung oder keine Datei. Entfernen Sie sie oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Nichts wurde wiederhergestellt: %1 ist eine Verknüpfung, keine Datei.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Nichts wurde wiederhergestellt: Die Benutzerdatei %1 in der Sicherung kann von diesem Programm nicht gelesen werden, und nach der Wiederherstellung könnte sich niemand anmelden.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Nichts wurde wiederhergestellt: Die Benutzerdatei %1 in der Sicherung enthält keinen Benutzer, der sich anmelden kann.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Die Benutzerdatei %1 kann nicht geändert werden; es wurde nichts gespeichert. Ihre Sperrdatei %2 kann nicht verwendet werden: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Die Benutzerdatei %1 ist ein Link auf %2, das nicht gefunden wird. Niemand kann sich anmelden, bis es wieder da ist.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Der Audit-Trail kann die Zeile dieses Laufs nicht aufnehmen, daher wird nichts in den Logger geschrieben: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Das Konto von %1 ist deaktiviert oder abgelaufen: Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Der Audit-Trail kann nicht geschrieben werden: Die Benutzerdatei %1 ist nicht in ihrem Ordner, wie es geschieht, wenn der Netzwerkordner, auf dem sie liegt, nicht mehr eingebunden ist.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Neues Passwort für die Benutzerverwaltung.
Altes Passwort und zweimal das neue eingeben.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Anmeldung Benutzerverwaltung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Kalibrierung nicht geschrieben: Punkt %1 der Tabelle liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Schreiben der Kalibrierung abgelehnt: %1 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Schreiben der Kalibrierung abgelehnt: die Kalibrierung enthält keine Koeffizienten für diesen Logger</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Die Speicherdatei %1 ist nicht mehr auf dem Logger.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Für die Befehlsdatei ist kein Logger-Ordner bekannt.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Die Uhr des Loggers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>Die Uhr des Loggers weicht um mehr als 2 Sekunden ab.</translation>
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
        <translation>Die Aufzeichnung enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Die Datendatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Die Datendatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Die Aufzeichnung hat kein Messintervall.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Kein Transport mehr verfügbar.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Keine q4Lcd-Speicherdatei auf dem Laufwerk %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Kein q4Lcd-Laufwerk ist eingebunden.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Die Speicherdatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Die Speicherdatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Das Passwort ist länger als 16 Bytes.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 ist keine q4Lcd-Datendatei.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Der Header des Loggers wurde nicht zurückgelesen.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Das Passwort ist länger als 16 Bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Die Aufzeichnung enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Die Datendatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Die Datendatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Die Datendatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Die Aufzeichnung hat kein Messintervall.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Kein Transport mehr verfügbar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Kein q4LcdMu-Laufwerk ist eingebunden.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Die Speicherdatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Die Speicherdatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Zu %1 gehört kein Logger-PDF.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Der Header des Loggers wurde nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Der zurückgelesene Header weicht bei Byte %1 ab.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Die Speicherdatei %1 ist nicht mehr auf dem Logger.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Für die Befehlsdatei ist kein Logger-Ordner bekannt.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>Der Logger von %1 ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Der Header des Loggers wurde nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Der zurückgelesene Header weicht bei Byte %1 ab.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 ist keine q4Mu-Datendatei.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Das Passwort ist länger als 16 Bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Die Aufzeichnung enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Die Datendatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Die Datendatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Die Aufzeichnung hat kein Messintervall.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Neue Datei...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>Das PDF auf dem Logger weicht von der darauf geschriebenen Vorlage ab.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Umgeb.-Temp.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. schwach</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Kein q4Mu-Laufwerk ist eingebunden.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Die Speicherdatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Die Speicherdatei %1 enthält weniger Messwerte, als ihr Header angibt.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>Der Befehlsordner des Loggers %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Für die Befehlsdatei ist kein Logger-Laufwerk bekannt.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Neue uTote-Datei...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 ist keine uTote-Datendatei.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Das Passwort ist länger als 16 Bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>Die Aufzeichnung enthält weniger Messwerte, als ihr Block angibt.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Die Datendatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Die Datendatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Die Datendatei %1 enthält weniger Messwerte, als ihr Block angibt.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Keine uTote-Speicherdatei auf einem eingebundenen Laufwerk.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Die Speicherdatei %1 ist zu kurz.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Die Speicherdatei %1 enthält weniger Messwerte, als ihr Block angibt.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Die Speicherdatei %1 ist nicht mehr auf dem Logger.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Der auf %1 geschriebene Block lässt sich nicht zurücklesen.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Die Datendatei %1 ist beschädigt: Die Anzahl der Messwerte im Header passt nicht zu ihren Messwerten.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Eine Datendatei speichert höchstens %1 Anmerkungen.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Nur ganze Zahlen: Die Nachkommastellen werden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>%1 kann nicht gelesen werden: Es ist eine Verknüpfung.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1 kann nicht gelesen werden: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>%1 kann nicht gelesen werden: Sie umfasst %2 Bytes, mehr als die %3 Bytes, die eine Datei dieser Art haben kann.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>%1 kann nicht gelesen werden: Sie endete nach %2 ihrer %3 Bytes.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>%1 kann nicht geöffnet werden: Es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>%1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>%1 kann nicht geschrieben werden: Ein anderes Programm hält die Datei seit mehr als %2 Sekunden.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>%1 kann nicht geschrieben werden: Nur %2 von %3 Bytes wurden geschrieben.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Die Speicherdatei %1 ist nicht mehr auf dem Logger.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>Der auf %1 geschriebene Header lässt sich nicht zurücklesen.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Zu %1 gehört kein Logger-PDF.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Die Speicherdatei %1 ist nicht mehr auf dem Logger.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>Das auf %1 geschriebene PDF lässt sich nicht zurücklesen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Dateien, die die automatische Speicherung nicht schreiben konnte, aufgeführt in %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibrierzertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibriertermine aktualisieren</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktueller Transport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. Transporte (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset Temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset Feuchte</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Anz. Resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / Alarme</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. Temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extrem hoch</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extrem niedrig</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. Feuchte</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. Temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Auto-Startzeit</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Auto-Stoppzeit</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manueller Start verzögert</translation>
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
        <translation>Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Auto-Start bei Temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>mit Verzögerung</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopptaste aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manueller Neustart aktiv</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED bei Bedarf</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD immer an</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Genauigkeitserklärung</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL aktiv</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarme manuell zurücksetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Text hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Neubewertung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Speichern und Daten aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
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
        <translation>Ohne Abfrage</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Benutzer / Admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben, darunter mindestens 1 Ziffer und 1 Großbuchstaben.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personalnr.:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto läuft ab:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Passw. läuft ab (Tage):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Zugriffsstufe:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktiv?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Nach Ablauf des Passworts kann das Konto entsperrt werden von:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit-Trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Zeit bis zur Abmeldung (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Nachricht in den Audit-Trail schreiben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Serienproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionspfad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodeleser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL speichern</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Logger-PDF speichern</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG speichern</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmware-Version prüfen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. Anz. Messw.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Anz. Resets prüfen</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lesen (Min/Max, T/F)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum und Uhrzeit prüfen &lt;60 s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger ausschalten</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibrierung vom Server holen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-Nr. erhöhen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-Position</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppelprüfung</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verlauf prüfen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger konfigurieren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Justierung aktiv</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibrierpunkte (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Holen, Setzen &amp; Konfigurieren</translation>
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
        <translation>Anz. Punkte:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierinformationen</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Kalibriervorgang starten</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referenz- und Logger-Kurven synchronisieren</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Erstkalibrierung</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>As Found</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>As Left</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Logger-Pfad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-Ref.-Datei:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F-Ref.-Datei:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-Pfad:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Pol.-Grad</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Grad der Polynomregression (Anz. Punkte - 1 = exakte Interpolation)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Jeden Logger automatisch mit dem Grad anpassen, der den kleinsten LOOCV ergibt (das Drehfeld ist dann der Ersatzwert)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Polynomgrade mit den aktuellen Kalibrierdaten vergleichen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Kalibrierung jedes Loggers der Liste still prüfen und einen Bericht zeigen</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilität ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pkt./Grad/Prüf.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Genauigk. ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Feuchte Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Gült. Bereich (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Deklarierter Kalibrierbereich (°C). Ist Unten &lt; Oben, ersetzt er bei der Abdeckungsprüfung von „Prüfen“ den Nennbereich des Loggers (auf den Nennbereich begrenzt). 0/0 lassen, um den Nennbereich zu verwenden.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Untere Grenze des deklarierten Bereichs (°C), z. B. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Obere Grenze des deklarierten Bereichs (°C), z. B. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Beide Felder mit dem Nennbereich des aktuellen Loggers füllen</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Just.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Kammer-Korrekturtabelle</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenzposition</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Logger in den Admin-Modus setzen.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Logger in den Benutzermodus setzen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Logger neu anschließen, um die Daten zu aktualisieren.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-Pfad:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Feuchte-Pfad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Zeit-Sync</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Aktualisierung prüfen</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Erklärung erstellen</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Aus Konfig. holen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklärung Serie</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Erklärung aus VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklärung für Los</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Hitzebericht</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV prüfen</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lesen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>VXL aktualisieren</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchronisieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Datenlogger / Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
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
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Neu bewerten</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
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
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Neue q4Lcd-Datei erstellen</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Neue q5-Datei erstellen</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text speichern</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel speichern</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Diese Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmieren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibriertermine holen</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Neue q4-Datei erstellen</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen setzen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle Kalibrierjustierungen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle Erstkalibrierungen setzen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle Erstkalibrierungen zurücksetzen</translation>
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
        <translation>Kalibrierung aus der Cloud holen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Registerkarte Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Serie als Excel exportieren</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Serie als Text exportieren</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Serie als PDF exportieren</translation>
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
        <translation>Benutzer / Admin sichern</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Benutzer / Admin wiederherstellen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle „As Found“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle „As Found“ zurücksetzen</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle „As Left“ setzen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle „As Left“ zurücksetzen</translation>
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
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>T-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Datei öffnen</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Die gewählte Vorlage passt nicht zum aktuellen Gerät: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> für Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> für Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Bereit, bitte Logger trennen: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Der Logger wird jetzt konfiguriert.<byte value="xd"/>Alle Daten im Speicher des Loggers werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Die Einstellungen wurden nicht geändert: Der Benutzer, der sie geöffnet hat, ist nicht mehr angemeldet.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Das Passwort des Loggers wurde nicht angegeben.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Nicht im Audit-Trail erfasst: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Die Audit-Trail-Datei %1 konnte nicht geschrieben werden: Diese Aktion wird nicht erfasst.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>die ID muss aus 1 bis 16 Buchstaben, Ziffern oder „-“ bestehen.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Kalibriertermine nicht angefordert: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibriertermine holen: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Kalibriertermine nicht gesendet: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Kalibrierdatei nicht angefordert: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibrierdateien öffnen</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Kalibrierdateien (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Die neuen Kalibrierkoeffizienten werden bei der nächsten Konfiguration auf den Logger übertragen.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibrierdatei vom Server holen: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Kalibrierung nicht geschrieben: Integritätsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Kalibrierung nicht geschrieben: Die Kalibrierung gehört zu %1, nicht zu %2 dieses Loggers</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Kalibrierung nicht geschrieben: Die Kalibrierdatei wurde für eine andere Modellart gelesen; öffnen Sie sie erneut, während dieser Logger ausgewählt ist</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibrierung auf den Logger schreiben: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibrierung vom Logger löschen: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Kalibrierdatei nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Kalibrierdatei nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referenz-Kalibrierdatei öffnen</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Kalibrierpfad des Loggers</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-Pfad der Kalibrierberichte</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Auto-Kalibrierbericht: gestoppt!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Achtung: Sie haben Startoptionen gewählt, die nach Erreichen der Auto-Stoppzeit eintreten können, mit der die Aufzeichnung endet.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Eine Logger-Konfiguration läuft.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Eine Firmware-Aktualisierung läuft.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Bitte warten: %1 ist noch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Prüfung fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Das Passwort ist länger als 16 Bytes.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>Das Messintervall ist 0: Stellen Sie es vor dem Konfigurieren des Loggers ein.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Die Auto-Startzeit liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Die Auto-Stoppzeit liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger konfigurieren: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger wird geprüft: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Die Logger-Vorlage konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Die Logger-Vorlage konnte nicht auf den Logger geschrieben werden: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Der Uhrbefehl konnte nicht auf den Logger geschrieben werden: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Datei nicht geöffnet: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>keine Datendatei eines bekannten Loggers</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Dieses Stammverzeichnis existiert nicht: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>Die Berichtstabelle enthält keine Zeilen dieses Loggers.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Datei speichern unter...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Textdateien (*.txt);;Excel-Dateien (*.csv);;PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafik in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Stammverzeichnis</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Vorlagendatei öffnen</translation>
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
        <translation>Das Berichtsende muss nach dem Berichtsanfang liegen: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Die Grafik zeigt keinen Messwert dieser Aufzeichnung.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Die Aufzeichnung konnte nicht erneut gelesen werden: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Das eigene Laufwerk eines Loggers wird nicht beschrieben: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>Der Bereich ist länger als die Aufzeichnung von: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Der Text bleibt bei %1, bis er gespeichert wird.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Die neueste Firmware konnte nicht vom Update-Server geholt werden.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - nicht im Audit-Trail erfasst</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Kalibrierung nicht geschrieben: Der Logger hat sich geändert, während seine Kalibrierung geholt wurde.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Benutzer: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Achtung!

Passwort falsch, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Dieser Benutzername ist vergeben: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zeit bis zur Abmeldung ändern: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Zielpfad der Sicherung</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sicherung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Erfolgreich</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sicherung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pfad der Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Wiederherstellung fehlgeschlagen.
Fehler</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Wiederherstellung abgeschlossen.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Erfolgreich
Programm neu starten...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Neubewertung: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestoppt, bereit zum Neustart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>In Startverzögerung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (Datei)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>Der angemeldete Benutzer hat für diese Aktion keine Berechtigung.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration fehlgeschlagen, Logger: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguration fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Die Website des Herstellers ist nicht erreichbar. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Es wird nichts in den Logger geschrieben.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>Die Registerkarte Konfiguration zeigt %1 nicht: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Eine Alarmverzögerung oder Gesamtzeit von %1 kann bei der Abtastrate %2 nicht gespeichert werden: geben Sie eine kürzere ein. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Eine Alarmverzögerung oder Gesamtzeit von %1 ist länger, als der Logger bei der Abtastrate %2 speichert (höchstens %3). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Die Startverzögerung von %1 ist länger, als das Eingabefeld fasst: geben Sie eine kürzere ein. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 enthält keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>Die Adresse der Startseite wurde nicht verwendet: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Die Einstellungen wurden nicht gelesen; das Programm verwendet die Standardeinstellungen: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 liegt im Benutzerordner %2, in den nur die Benutzerverwaltung schreibt.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 führt über eine Verknüpfung in den Benutzerordner %2, in den nur die Benutzerverwaltung schreibt.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 kann nicht verwendet werden: Die Verknüpfungen auf dem Weg bilden eine Schleife oder eine Kette, die zu lang ist, um ihr zu folgen.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 kann nicht verwendet werden: Die Verknüpfung %2 auf dem Weg dorthin kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - die Messwerte behalten ihr aufgezeichnetes Messintervall</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 liegt in keinem Ordner für Dateien: Wählen Sie das Stammverzeichnis in den Einstellungen.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 auf dem Weg dorthin ist eine Verknüpfung, kein Ordner</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Das Profil %1 ist nicht mehr in den Einstellungen: Es wurde in einem anderen Fenster entfernt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 wurde nicht geschrieben: Gespeichert wird nur ein Name, der auf .vxl, .txt, .csv oder .pdf endet.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>geöffnet wird nur eine Datendatei eines Loggers, die auf .vxl endet</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Kalibriertermine von %1 nicht vom Server erhalten: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Kalibriertermine von %1 nicht aus der Antwort des Servers übernommen: Der Logger wurde nicht konfiguriert.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Kalibriertermine von %1 nicht an den Server gesendet: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale Passwortlänge: 16 Zeichen</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es ist eine Verknüpfung, keine Datei</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; die neue Datei ist trotzdem vorhanden, obwohl der Datenträger sie nicht bestätigt hat</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>die Datei dort enthält eine andere Aufzeichnung, die erhalten bleibt</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 daneben gehört möglicherweise einem anderen Logger und bleibt erhalten</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>die Datei dort gehört möglicherweise einem anderen Logger und bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Die zurückgelesene Datei weicht vom Geschriebenen ab.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht vorhanden</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Speicher belegt:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>%1 kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
