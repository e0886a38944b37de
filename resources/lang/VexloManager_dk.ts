<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmanavn</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programnavn</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Indstillingsdialog side for side med profiler og filen til udveksling af indstillinger; skabelonknapper til seriekonfiguration bag en hashet administratoradgangskode; om-boks.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu- og Q5-loggere: aflæsning, afkodning, datafiler og fanen Konfiguration.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd-loggere: konfiguration, adgangskode og visningsindstillinger, skrivning og verifikation.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Brugeradministration med hashede adgangskoder og revisionssporet.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Hovedvindue, loggertræ, statuspanel og automatisk lagring.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>af udviklerne af VexloManager</translation>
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
        <translation>Loggeren blev fjernet.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Denne post er et dokument, ikke en tilsluttet logger.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>Den tilbagelæste header afviger.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>PDF&apos;en på loggeren afviger.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>Loggerens ur blev ikke indstillet.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>En loggerkonfiguration er i gang.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Denne logger kan ikke konfigureres med dette program.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Der kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Loggerens hukommelsesfil findes ikke længere.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Der kan ikke tegnes en PDF-skabelon på loggersiden til denne logger.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>Loggeren indeholder &quot;%1&quot; i stedet for det ønskede &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Kørslen kunne ikke registreres, før loggeren blev skrevet: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Intet blev sendt til loggeren: dens tilstand kunne ikke læses, eller den blev ændret i mellemtiden.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serveren svarede med status %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Serveren sendte mere end %1 byte: overførslen blev stoppet.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Serveren sendte intet i %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Serveren fuldførte ikke sit svar inden for %1 s: overførslen blev stoppet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>Serverens svar blev afbrudt efter %1 byte.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Intet at skrive til %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Ingen indstillinger eller intet filnavn angivet.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Der er ingen indstillinger at eksportere.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Filen er ikke en indstillingsfil.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Filen indeholder ingen indstillinger.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Kan ikke skrive indstillingerne til %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Ingen indstilling hedder %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Der er ikke angivet en mappe til kalibreringsfiler.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Kalibreringsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Dette er ikke en kalibreringsfil: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Kalibreringsfilen %1 afvises: %2 er ikke et endeligt tal</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 og %2 mere</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Filen angiver ingen programversion (Settings/appVersion): den indeholder ingen indstillinger, som dette program læser.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Filen indeholder %1 profiler; programmet beholder højst %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Filen indeholder ingen indstilling, som dette program læser.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>De importerede indstillinger ville fylde %1 KB, mere end de %2 KB, som indstillingsfilen kan rumme.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Ikke overtaget, en værdi af forkert type; deres værdier her bevares: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Ikke indstillinger for dette program, udeladt: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Ikke i filen, deres værdier her bevares: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Indstillingerne indeholder %1 profiler; programmet beholder de første %2, og næste gang indstillingerne gemmes, bevares kun disse.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Indstillingsfilen %1 er afkortet; der skrives intet i den, før indstillingerne er gemt hele.</translation>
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
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Nuværende firmwareversion:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Ny firmwarefil:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Ny firmwareversion:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Kontrollér firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgradér</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmwareopgradering... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Firmwareversionen kan ikke læses fra denne fil.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Opdateringsserveren kan ikke nås: intet svar (netværk blokeret?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Opgradering mislykkedes: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Loggerens indstillinger er gemt i %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>dialogen blev lukket under opdateringen.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Venter på, at loggeren genstarter...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>loggeren genstartede ikke til opgraderingen.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Forbered firmwareopgradering</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>loggeren kom ikke tilbage til opgraderingen.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>loggeren genstartede ikke efter overførslen.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>denne logger kan ikke få firmwareopdateringer.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>loggeren er ikke tilsluttet.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>firmwareversionen kan ikke læses fra filen.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>loggerens indstillinger kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Overfør firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Genstart logger</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>forbindelsen til loggeren blev afbrudt.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>opgraderingsanmodningen kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Overfører firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>HEX-filen kunne ikke konverteres.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>loggerens ur kunne ikke indstilles.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>firmwaren kunne ikke skrives til loggeren.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>loggeren kom ikke tilbage efter overførslen.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Konfigurerer loggeren igen...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>de gemte indstillinger kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>der er intet hovedvindue at skrive konfigurationen fra.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>konfigurationen kunne ikke skrives tilbage til loggeren.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Opgradering udført...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Kontakter opdateringsserveren...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Ingen online firmware tilgængelig til denne enhed / revision</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Opdateringsserveren kan ikke nås: ingen netværksadgang, eller blokeret af firewall/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Server OK, nyeste firmware: %1 - henter...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Opdateringsserveren er blokeret: uventet svar (firmaproxy eller captive portal?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware hentet: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>hovedvinduet viste ikke de gendannede indstillinger.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>en anden logger blev gjort til den aktuelle, før indstillingerne blev skrevet tilbage.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Denne firmwarefil er til en anden loggerfamilie.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Firmwarefilen kan ikke ændres, mens opdateringen kører.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>loggeren kom tilbage med firmware %1, ikke %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Firmwarefilen er ændret, efter at den blev valgt: den indeholder nu %1, ikke %2.</translation>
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
        <translation>Sørg for at vælge den korrekte lokale tidszone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Tidszonen ændres under &quot;Indstillinger&quot;</translation>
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
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktuel værdi</translation>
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
        <translation>Alarmer</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Antal målinger</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Dato / tid</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-indstillinger</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Vis alarmer</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Skift temp./fugt</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Fugt stor / temp. lille</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Vis temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-områder</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fuld</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Indstil maks. / min.</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>Loggeren indeholder maksimum %1 og minimum %2, som sensorens område %3 til %4 ikke rummer som område: felterne viser det område, som OK skriver.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>Loggeren på %1 er ikke længere den, der blev læst.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>Loggeren gav ingen aktuel aflæsning i %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Denne loggerfamilie har ingen datafil.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Denne loggerfamilie har ingen PDF på loggersiden.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Denne loggerfamilie kan ikke konfigureres.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Denne loggerfamilie modtager ingen kommandoer.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Denne logger kan ikke få firmwareopdateringer.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Loggerens fil %1 findes ikke længere.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Loggerens fil %1 indeholder ikke den firmware, der blev skrevet til den.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>Firmwarebilledet er et %1-billede; denne logger skal have %2-billedet.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>Firmwarebilledet fylder %1 byte; %2-billedet, som denne logger skal have, fylder %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 er ikke en &quot;.hex&quot;-firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Firmwarefilen %1 kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Firmwarebilledet %1 kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>Kontrolsummen ved 0x%1 i firmwarebilledet passer ikke til dets bytes.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>Firmwarebilledet har ingen version: dets hovedversionsnummer er 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>Loggeren har ingen &quot;.TXT&quot;-fil ved siden af %1 til at modtage firmwaren.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>Linje %1 i firmwarefilen er ikke en Intel HEX-post.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>Kontrolsummen for posten i linje %1 i firmwarefilen stemmer ikke.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Firmwarefilen slutter ikke med slutposten &quot;:00000001FF&quot;.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Kan ikke åbne loggerskabelonen %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Loggerskabelonen er for stor til loggerens felttabel.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Loggerskabelonen mangler feltet %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Loggerskabelonen mangler feltet %1 på %2.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Feltet %1 i loggerskabelonen har ingen bredde.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>målekurve</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>anden målekurve</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>histogram</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>markering</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>alarmlinje %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>Firmwarebilledet %1 findes allerede og afviger fra billedet af %2: det blev ikke erstattet. Flyt eller fjern det, og vælg derefter HEX-filen igen.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Firmwarefilen indeholder ingen firmware til denne logger: dens poster når ikke til kodens start ved 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Firmwarefilen indeholder ingen firmware til denne logger: dens poster når ikke til versionsblokken ved 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Firmwarefilen har ingen egen kontrolsum: dens poster når ikke til 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>Firmwarebilledet har ingen version: dets versionsblok er slettet.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>Firmwarebilledet indeholder ingen firmware: dets kodeområde er slettet.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Denne firmwarefil er til en anden loggerfamilie.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Firmwarefilens navn siger ikke, hvilken loggerfamilie den er til, og et %1-billede kan ikke skelnes fra en anden families på sine bytes. Kun en fil navngivet, som producenten navngiver sine billeder, begyndende med %2, accepteres.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>Loggeren på dette drev er ikke den, der blev læst: dens familie, model eller serienummer er ændret siden. Intet blev skrevet til den: tilslut den igen for at læse den.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Firmwarebilledet %1 kan ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibreringsfilen blev ikke fundet på serveren.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Kalibreringsfilen kunne ikke hentes fra serveren.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Opgraderingsoplysninger blev ikke fundet på serveren:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Programmet er opdateret: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Gennemtving opdatering</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Denne nye version er tilgængelig: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Vil du installere denne opgradering?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Genindlæs logger: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Loggeren blev ikke aflæst: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Kalibreringsfilen er ikke den ønskede: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Filerne er gemt:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>Brugeradministrationen blev ikke ændret: revisionssporet kunne ikke skrives.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Denne hjemmemappe findes ikke: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 blev ikke skrevet.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 blev ikke skrevet: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Indstillingsfilen %1 kunne ikke læses; programmet bruger standardindstillingerne.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Den kunne ikke lægges til side: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Dens indhold blev gemt som %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>Brugeradministrationen forbliver slået til med brugerfilen %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Indstillingsfilen %1 blev ikke fundet; programmet bruger standardindstillingerne.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Den blev afkortet inde i navnet på mappen til brugeradministration, hvoraf &quot;%1&quot; er tilbage: brugeradministrationen forbliver slået til, og ingen kan logge på, før indstillingsfilen igen nævner den mappe.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Endnu ikke registreret i revisionssporet: %1</translation>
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
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Indtast ny adgangskode</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Gentag ny adgangskode</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Denne logger / fil er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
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
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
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
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gns. temperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Middel kin. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive markeringer:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tid i spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fil oprettet:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorens serienr.:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maksimal fugtighed:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimal fugtighed:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gns. fugtighed:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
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
        <translation>Temp.-område:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Denne q4Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er testet i Vexlos klimakammer.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Engangs int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Flergangs temp./fugt</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Flergangs ekst. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Flergangs int. temp.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo virus-varmebehandling    Fil oprettet:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kvalitetsrapport               Fil oprettet:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Erklæring om nøjagtighed: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology. Enhed:</translation>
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
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Maks. målinger</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstilling</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Fugt</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Uafbrudt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Ude af spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Konfigureret af:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Konfigureret den:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrering udløber:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tid/dato (dd/mm/åå)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Antal målinger</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Noter:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. turvarighed:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Lcd har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fil oprettet af:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Ingen af denne loggers kanaler vises: rapporten ville ikke have nogen side.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Denne q4Lcd har en nøjagtighed på ±2,0%RH fra 0%RH til 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Lcd har en nøjagtighed på ±0,2°C fra -40°C til +80°C og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Denne q4Lcd har en nøjagtighed på ±0,3°C fra -40°C til +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Denne q4Lcd har en nøjagtighed på ±0,3°C fra -40°C til +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Fugtighed %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Flergangs høj temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Flergangs int. T/fugt</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Mu med en typ. temperaturnøjagtighed på +/-0,2°C fra -40°C til +80°C (-40°F til +176°F), responstid (T63%) 2 s og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Mu har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Denne q4Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Vexlos kalibreringskammer.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne q4Lcd med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, responstid (T63%) 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Flergangslogger</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistik</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Denne jCase med en nøjagtighed på +/-0,5°C ved -40°C til -10°C, +/-0,3°C ved -10°C til 80°C (+/-0,9°F ved -40°F til 14°F, +/-0,6°F ved 14°F til 176°F) og en opløsning på 0,01°C (°F) er kalibreret for temperatur i Orvand Recorders&apos; kalibreringskammer.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Produktkode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Serienr.      Produktkode            Beskrivelse</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Ingen af de valgte loggere er en q4LcdMu-logger, der kan aflæses.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Den første valgte logger viser hverken temperatur eller fugtighed: rapporten ville ikke have nogen side.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>registreringerne ligger for langt fra hinanden til én tidsakse</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>den første loggers måleinterval er 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>ingen logger har et starttidspunkt</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>De valgte loggere har ingen fælles tidsakse: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>PDF-dokumentet kunne ikke påbegyndes.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Cyklusstart:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Cyklusslut:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Cyklusvarighed:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Antal loggere:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Højeste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laveste:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Høje &amp; lave punkter</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Varme &amp; kolde punkter</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Datasæt:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Det anvendte referenceudstyr er sporbart til National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugtområde:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Denne q4Lcd med en nøjagtighed på +/-0,2°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Vexlos kalibreringskammer.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Lcd med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Denne q4Mu med en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F) er kalibreret i Vexlos kalibreringskammer.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4HT med en nøjagtighed på +/-0,2°C fra -40°C til +125°C (-40°F til +257°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Denne q4MuH med en typ. nøjagtighed for relativ fugtighed på 1,8 %RH fra 0 til 100%RH, responstid (T63%) 4 s og en opløsning på 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Denne q4Mu har en nøjagtighed på +/-0,3°C fra -40°C til +80°C (+/-0,6°F fra -40°F til +176°F) og en opløsning på 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Ingen %1-logger at lave en rapportskabelon til.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>PDF-biblioteket kunne ikke påbegynde rapportskabelonen.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 &quot;%2&quot; indeholder &quot;%3&quot;, som loggeren ville tage for et af sine rapportfelter. Ret teksten, og konfigurér igen.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>PDF-biblioteket kunne ikke skrive rapportskabelonen.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Rapportskabelonen fylder %1 byte; loggeren kan kun adressere %2.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>dens kurver</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>dens histogram</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>dens markeringer</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>dens grænselinjer</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Rapportskabelonen indeholder ikke %1, hvor loggeren leder efter det.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Rapportskabelonen kunne ikke skrives til %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Ingen logger i udvalget har målinger.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Loggerne har ingen fælles tidsakse.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Ekstern:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sek.</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgivelsestemperatur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Intern fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Internt lys (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Ekstern temperatur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Fugtighed (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lys (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgivelsestemperatur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Venter på serienr. fra stregkode</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Stop %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Færdig...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FEJL...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmwareversion: FEJL </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Dobbelttjek: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Dobbelttjek: FEJL</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Ikke nok data</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Læs sensor</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Denne logger er ikke konfigureret!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperaturfejl = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Fugtighedsfejl = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Loggerens dato og tid=%1
er forkert: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Kontrollér version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Kontrollér version: FEJL</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Forkert loggertype. Skabelon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Indlæs skabelon: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>FEJL: produktionsskabelonen angiver ingen adgangskode</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Hent kalibreringsjusteringer fra serveren</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FEJL: kalibreringsfilen blev ikke fundet...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfigurér logger</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dobbelttjek...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Sluk logger</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Produktionsloggen har intet program at skrive gennem.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>Linjen i produktionsloggen blev ikke skrevet: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Endnu ikke skrevet i produktionsloggen, et andet program holder den: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Produktionsloggens linjer, som et andet program holder, blev ikke gemt til næste start: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>Produktionsloggens linje, som et andet program holder, er endnu ikke gemt til næste start: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Produktionsloggens linjer, som et andet program holder, er nu gemt til næste start.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>PDF-rapporten blev ikke skrevet.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 blev ikke skrevet.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 blev ikke skrevet: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Produktion slået fra før kørslens afslutning</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>En anden logger tilsluttet før kørslens afslutning</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Logger fjernet før kørslens afslutning</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Loggeren er ikke af produktionsmodellen</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Skabelon ikke indlæst</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Kalibrering ikke skrevet</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Logger ikke slukket</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Logger ikke stoppet</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Loggerens ur ikke læst</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Intet produktionsserienummer at give loggeren</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Produktionsserienummeret %1 passer ikke i loggerens serienummerfelt</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>Produktionsgrænsen &quot;%1&quot; er ikke et tal.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programmet lukket før kørslens afslutning</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Produktionsserienummeret %1 er allerede givet til en anden logger</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Produktionsserienummeret %1 blev ikke kontrolleret mod produktionsloggen: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Skabelonen er ikke af loggerens type</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Produktionsskabelonen giver ingen adgangskode</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Kalibreringsfil ikke fundet</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>Loggeren er ikke vinduets aktuelle</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Produktionsserienummeret %1 kunne ikke gemmes</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Det næste beskrivelsesnummer kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Logger ikke konfigureret</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Produktionsbeskrivelsesnummeret %1 er allerede givet til en anden logger</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 er ikke en mappe, som de givne serienumre og numre kan gemmes i</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Produktionsloggen kan ikke modtage denne kørsels linje, så der skrives intet til loggeren: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>Produktionsmappen %1 kan ikke findes.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Produktionsmappen %1 er ikke længere den mappe, denne kørsel begyndte med, som når netværksmappen, den ligger på, ikke længere er monteret.</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standardindstillinger</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Opret undermappe efter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Dato (ååååmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Angiv filnavn efter skilletegnet &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Aktuel tid på det angivne sted:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperaturenhed:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV-skilletegn:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaltegn:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Ea for MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Startknapforsinkelse (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-opgradering fra</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Når en logger registreres</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Vælg fane</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Føj dato og tid til filnavnet.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Åbn PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Genindlæs automatisk</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip ved knap</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip ved alarm</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbelttjek</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Farve / bredde / temaer</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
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
        <translation>Meget høj alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Høj alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Lav alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Meget lav alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Vis titel</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Vis statistik</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Vis statistiktabel</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Vis signaturforklaringer</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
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
        <translation>Stil: linjer</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stil: udfyldt</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Dataindstillinger:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Tilføj specifikationer</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Tilføj alarmer</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Tilføj statistik</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Tilføj data</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Uden farver</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Farvet tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Farvet baggrund</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synkronisér multi-link efter dato og tid</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synkronisér multi-link fra første måling</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Afrund tid for flere valgte</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-farve / -bredde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF-områder X &amp;&amp; Y</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Intern temperatur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Manuelt område</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Hent område fra graf</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X start</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X slut</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y maks. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y maks. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-indstillinger.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Tilføj data til PDF&apos;en, som dette program opretter</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Tilføj MKT i rapporten for flere valgte</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Tilføj signaturtabel</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Udfyld kurver for flere valgte i grafen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Åbn PDF, når den er oprettet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Rådatatilstand</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=justeret / ekst. T=rå</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD altid TIL</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Kalibrering &quot;As Found&quot; (kalibreringsfilen gemmes i loggerens datafilsti)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Slå integritetskontrol af kalibrering fra (gennemtving accept)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Integritetskontrollen kører stadig og rapporteres, men den blokerer ikke længere oprettelse af PDF/ini eller skrivning til loggeren</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Sti til bruger-/admin-indstillinger</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokal maskine</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Fjernsti</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert-serveradresse</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP-brugernavn</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP-adgangskode</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Redigér profiler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Skabelonfil:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportér alle</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importér alle</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Ekstern temperatur</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Aktuel tid på det angivne sted: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Genstart programmet.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibreringssti</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Sti til bruger / admin</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Profilerne kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 indeholder ingen profilliste; profilerne bevares.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksportér indstillinger</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-filer (*.json);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Indstillingerne er eksporteret.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Eksport af indstillinger mislykkedes.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Når brugeradministration er slået til, kan kun en administrator importere indstillinger.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importér indstillinger</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import af indstillinger mislykkedes.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Indstillingerne er importeret.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>Aktiveringsenergien er et tal i kJ/mol fra %1 til %2: &quot;%3&quot; blev ikke brugt.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 indeholder %2 profiler; programmet beholder højst %3. Profilerne forbliver uændrede.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Profilerne fra %1 ville fylde %2 KB af indstillingerne, mere end de %3 KB, som indstillingsfilen kan rumme. Profilerne forbliver uændrede.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifikation &amp; konfiguration</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmer (tid over / under alarmgrænser)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Oversigt / statistik</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Forløbet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Intern T.°C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>Intern T.°F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Ekstern T.°C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>Ekstern T.°F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Omgivelses-T.°C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>Omgivelses-T.°F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Intern RF%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Intern Lux</translation>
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
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Sommertid</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Turnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ture:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Flere:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-enhed:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-område:</translation>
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
        <translation>Fugtenhed:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Fugtområde:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Luxenhed:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lysområde:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteri:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Målinger i alt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Måleinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startforsinkelse:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptid:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registreringsvarighed:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibrering udløber:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Ekstra høj alarm:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Høj alarm:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Lav alarm:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Ekstra lav alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ekstra høj, uafbrudt forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Høj, uafbrudt forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Lav, uafbrudt forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ekstra lav, uafbrudt forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ekstra høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Høj, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ekstra lav, samlet forsinkelse før alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Ekstra høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Høj, uden for specifikation:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Ekstra lav, uden for specifikation:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maksimal temperatur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimal temperatur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gennemsnitstemperatur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Middel kinetisk temperatur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktive markeringer:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Startet af:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Stoppet af:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Hukommelse fuld</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Maks. målinger</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstilling</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Turvarighed:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tid inden for specifikationer:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptidspunkt:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Aflæst:</translation>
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
        <translation>Sensorens serienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Tæller:</translation>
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
        <translation>Skabelon nr.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Billede:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Skabelon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Skabelon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>Mappen til brugeradministration %1 kan ikke nås.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Filen %1 kan ikke skrives: ingen filtjenester.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Brugerfilen blev gendannet; genstart programmet, før du ændrer brugere.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Brugerfilen %1 kan ikke skrives: ingen krypteringsfunktion.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Brugerfilen %1 kan ikke skrives: et felt kunne ikke krypteres.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Brugerfilen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Brugerfilen %1 kan ikke læses: ingen krypteringsfunktion.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Revisionssporet kan ikke skrives: ingen filtjenester.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Sikkerhedskopimappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Filen %1 kan ikke erstattes: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>Mappen %1 indeholder ingen sikkerhedskopi.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>Sikkerhedskopien i %1 har ingen gyldig check.txt.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>Sikkerhedskopien i %1 stemmer ikke med sin check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Brugerfilen %1 indeholder ingen bruger, der kan logge på. Gendan den fra en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Kun en administrator må gøre dette.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Brugeren findes ikke.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Den nye adgangskode skal være forskellig fra den nuværende og den forrige adgangskode.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Brugernavnet er optaget: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>Standardadministratoren kan ikke fjernes.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>Den indloggede bruger kan ikke fjernes.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Brugerfilen %1 er beskadiget. Gendan en sikkerhedskopi: kopiér &quot;ua.bin&quot; fra sikkerhedskopimappen til %2 som &quot;.ua.bin&quot;.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Intet blev sikkerhedskopieret: mappen %1 indeholder hverken en brugerfil eller et revisionsspor.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Intet blev gendannet: filen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Intet blev gendannet: %1 begynder ikke med sin kopi %2 i sikkerhedskopien. En revisionssporfil bliver aldrig overskrevet eller afkortet; sammenlign de to filer.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>Standardadministratoren kan ikke gøres inaktiv.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>Den indloggede bruger kan ikke gøres inaktiv.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>En sikkerhedskopi kan ikke skrives i brugeradministrationsmappen %1 eller en mappe i den. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Dette brugernavn kan ikke gemmes: %1
Et navn, der indeholder &quot;New User&quot;, er kun til en bruger, der er ved at blive oprettet.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Intet blev sikkerhedskopieret: mappen %1 indeholder brugeradministrationsfiler, som ikke ville være en del af denne sikkerhedskopi (%2). Vælg en tom mappe.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>Sikkerhedskopien i %1 kan ikke gendannes: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Intet blev sikkerhedskopieret: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Intet blev sikkerhedskopieret: sikkerhedskopien kræver %1 byte, og %2 har %3 byte ledig.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Intet blev gendannet: gendannelsen kræver %1 byte, og %2 har %3 byte ledig.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Brugerfilen %1 er ved at blive ændret af et andet program; intet blev gemt. Prøv igen.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>Brugeren %1 blev ændret i mellemtiden i et andet vindue eller på en anden computer, og intet blev gemt. Listen viser nu brugerfilen, som den er: foretag ændringen igen, hvis den stadig er nødvendig.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Intet blev sikkerhedskopieret: %1 er et link eller ikke en fil. Fjern det, eller vælg en anden mappe.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Intet blev gendannet: %1 er et link, ikke en fil.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Intet blev gendannet: brugerfilen %1 i sikkerhedskopien kan ikke læses af dette program, og ingen ville kunne logge på efter gendannelsen.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Intet blev gendannet: brugerfilen %1 i sikkerhedskopien indeholder ingen bruger, der kan logge på.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Brugerfilen %1 kan ikke ændres; intet blev gemt. Dens låsefil %2 kan ikke bruges: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Brugerfilen %1 er et link til %2, som ikke kan findes. Ingen kan logge på, før den er der igen.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Revisionssporet kan ikke modtage denne kørsels linje, så der skrives intet til loggeren: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Kontoen for %1 er deaktiveret eller udløbet: adgangskoden blev ikke ændret.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Revisionssporet kan ikke skrives: brugerfilen %1 er ikke i sin mappe, som det sker, når netværksmappen, den ligger på, ikke længere er monteret.</translation>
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
        <translation>Ny adgangskode til brugeradministration.
Indtast den gamle adgangskode og den nye to gange.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Ny adgangskode:</translation>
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
        <translation>Log på brugeradministration</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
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
        <translation>Skrivning af kalibrering afvist: tabellens punkt %1 er uden for området</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Skrivning af kalibrering afvist: %1 er ikke et endeligt tal</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Skrivning af kalibrering afvist: kalibreringen indeholder ingen koefficienter for denne logger</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Hukommelsesfilen %1 er ikke længere på loggeren.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Der kendes ingen loggermappe til kommandofilen.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Loggerens ur kunne ikke læses.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>Loggerens ur afviger med mere end 2 sekunder.</translation>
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
        <translation>Registreringen indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Datafilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Datafilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Registreringen har intet måleinterval.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ingen flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Ingen q4Lcd-hukommelsesfil på drevet %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Intet q4Lcd-drev er monteret.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Hukommelsesfilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Hukommelsesfilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Adgangskoden er længere end 16 byte.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 er ikke en q4Lcd-datafil.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Erklæring om nøjagtighed</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Loggerens header blev ikke læst tilbage.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Adgangskoden er længere end 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Registreringen indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Kan ikke skrive datafilen.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Datafilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Datafilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Registreringen har intet måleinterval.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>side 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Ingen flere ture tilgængelige.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Intet q4LcdMu-drev er monteret.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Hukommelsesfilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Hukommelsesfilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Ingen logger-PDF hører til %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Loggerens header blev ikke læst tilbage.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Den tilbagelæste header afviger ved byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Erklæring om nøjagtighed</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Hukommelsesfilen %1 er ikke længere på loggeren.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Der kendes ingen loggermappe til kommandofilen.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>Loggeren til %1 er ikke længere tilsluttet.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Loggerens header blev ikke læst tilbage.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Den tilbagelæste header afviger ved byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 er ikke en q4Mu-datafil.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Adgangskoden er længere end 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Registreringen indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Datafilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Datafilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Registreringen har intet måleinterval.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Ny fil...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>side 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>PDF&apos;en på loggeren afviger fra skabelonen, der blev skrevet til den.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omgiv. temp.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Lavt batt.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Erklæring om nøjagtighed</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Intet q4Mu-drev er monteret.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Hukommelsesfilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Hukommelsesfilen %1 indeholder færre målinger, end dens header angiver.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>Loggerens kommandomappe %1 findes ikke.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Der kendes intet loggerdrev til kommandofilen.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Ny uTote-fil...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 er ikke en uTote-datafil.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Adgangskoden er længere end 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>Registreringen indeholder færre målinger, end dens blok angiver.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Kan ikke skrive datafilen.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Datafilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Datafilen %1 indeholder færre målinger, end dens blok angiver.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Ingen uTote-hukommelsesfil på et monteret drev.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Hukommelsesfilen %1 er for kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Hukommelsesfilen %1 indeholder færre målinger, end dens blok angiver.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Hukommelsesfilen %1 er ikke længere på loggeren.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Blokken skrevet til %1 kan ikke læses tilbage.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Datafilen %1 er beskadiget: antallet af målinger i headeren passer ikke med dens målinger.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>En datafil gemmer højst %1 kommentarer.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Kun hele tal: decimalerne bruges ikke.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan ikke læse %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Kan ikke læse %1: det er et link.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Kan ikke læse %1: det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Kan ikke læse %1: den indeholder %2 byte, mere end de %3 byte, en fil af denne art kan rumme.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Kan ikke læse %1: den sluttede efter %2 af sine %3 byte.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Kan ikke åbne %1: det er et link</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Kan ikke åbne %1: det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Kan ikke skrive %1 til disken: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Kan ikke lukke %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Kan ikke skrive %1: et andet program har holdt den i mere end %2 sekunder.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Kan ikke skrive %1: kun %2 af %3 byte blev skrevet.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Hukommelsesfilen %1 er ikke længere på loggeren.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>Headeren skrevet til %1 kan ikke læses tilbage.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Ingen logger-PDF hører til %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Hukommelsesfilen %1 er ikke længere på loggeren.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>PDF&apos;en skrevet til %1 kan ikke læses tilbage.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Filer, som automatisk gemning ikke kunne skrive, opført i %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Forside</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurér</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kvalitetsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibreringscertifikat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Opdatér kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Aktuel tur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. ture (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibreringsdato:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Offset temp.</translation>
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
        <translation>Kalibrering udløber:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset fugt</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Antal nulstillinger</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguration / alarmer</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Uafbrudt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Ekstra høj</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Ekstra lav</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. fugt</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ekst. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatisk starttid</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatisk stoptid</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Manuel start med forsinkelse</translation>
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
        <translation>Registreringsvarighed</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Automatisk start ved temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Løkke</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>med forsinkelse</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknap aktiv</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Manuel genstart aktiv</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED efter behov</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altid tændt</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Erklæring om nøjagtighed</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL aktiv</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Nulstil alarmer manuelt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tilføj / redigér tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Genvurdering</translation>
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
        <translation>Anvend på alle</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Gem og opdatér data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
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
        <translation>Spørg ikke</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Bruger / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Adgangskoden skal have mindst 6 tegn, heraf mindst 1 ciffer og 1 stort bogstav.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Gentag adgangskode:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Medarbejder-id:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Kontoen udløber:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Adgangsk. udløber (dage):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Adgangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Aflæsning</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Når adgangskoden er udløbet, kan kontoen låses op af:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Revisionsspor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tid før logout (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Tilføj besked i revisionssporet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Serieproduktion</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Produktionssti</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Enhedstype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Stregkodelæser aktiv</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Stop logger</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Gem VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Gem TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Gem CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Gem PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Gem loggerens PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Gem JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Kontrollér firmwareversion</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Læs</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Nyeste</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. antal målinger</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Kontrollér antal nulstillinger</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Læs sensor (min./maks., T/F)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Kontrollér dato og tid &lt;60 s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Sluk loggeren</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Ryd kalibrering</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Hent kalibrering fra server</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Øg beskr.-nr.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-position</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Række:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dobbelttjek</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Kontrollér historik</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfigurér loggeren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Opgradér firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktiv just.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibreringspunkter (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Hent, angiv &amp; konfigurér</translation>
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
        <translation>Antal punkter:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Beregn.</translation>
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
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibreringsoplysninger</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Start kalibreringsprocessen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synk.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synkronisér reference- og loggerkurver</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Første kalibrering</translation>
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
        <translation>Loggersti:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.-fil:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>F-ref.-fil:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-sti:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Pol.-grad</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Grad af polynomiel regression (antal punkter - 1 = eksakt interpolation)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Tilpas automatisk hver logger med den grad, der giver den laveste LOOCV (talfeltet er så reserveværdien)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Sammenlign polynomiegrader på de aktuelle kalibreringsdata</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Tjek</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Verificér stille kalibreringen af alle loggere på listen, og vis en rapport</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilitet ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pkt./grad/kontr.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nøjagt. ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Fugt Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Gyldigt omr. (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Angivet kalibreringsområde (°C). Når Lav &lt; Høj, erstatter det loggerens nominelle område i dækningskontrollen under Tjek (begrænset til det nominelle område). Lad 0/0 stå for at bruge det nominelle område.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Nedre grænse for det angivne område (°C), f.eks. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Øvre grænse for det angivne område (°C), f.eks. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Udfyld begge felter med den aktuelle loggers nominelle område</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beregn</translation>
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
        <translation>Korrektionstabel for kammer</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referenceposition</translation>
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
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Sæt loggeren i admin-tilstand.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Sæt loggeren i brugertilstand.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Tilslut loggeren igen for at opdatere dataene.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-sti:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Fugtsti:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Endelig sti:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlsøgning</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Tidssynk.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Opret PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Søg efter opgradering</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Opret erklæring</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Gem alle filer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Hent fra konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Erklæring for serie</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Erklæring fra VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Erklæring for parti</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Varmerapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Kontrollér CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Læs CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Opdatér VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synkronisér RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggere / filer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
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
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Genvurdér</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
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
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>fejlsøgning</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Opret ny q4Lcd-fil</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Opret ny q5-fil</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Indlæs skabelon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Gem tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Gem tekstfil</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Gem Excel-fil</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Gem PDF-fil</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Luk denne fil</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Luk alle filer</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmér logger</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibreringsrapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Hent kalibreringsdatoer</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Opret ny q4-fil</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Angiv alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Nulstil alle kalibreringsjusteringer</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Angiv alle første kalibreringer</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Nulstil alle første kalibreringer</translation>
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
        <translation>Hent kalibrering fra skyen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Åbn kalibreringsfil</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Fanen Produktion</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksportér serie til Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksportér serie som tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksportér serie som PDF</translation>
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
        <translation>Sikkerhedskopiér bruger / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gendan bruger / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Angiv alle &quot;As Found&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Nulstil alle &quot;As Found&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Angiv alle &quot;As Left&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Nulstil alle &quot;As Left&quot;</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Åbn fil</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Den valgte skabelon passer ikke til den aktuelle enhed: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> til Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> til Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Klar, frakobl loggeren: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Loggeren bliver nu konfigureret.<byte value="xd"/>Alle data i loggerens hukommelse slettes. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Indstillingerne blev ikke ændret: brugeren, der åbnede dem, er ikke længere logget på.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Loggerens adgangskode er ikke angivet.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Ikke registreret i revisionssporet: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Revisionssporfilen %1 kunne ikke skrives: denne handling registreres ikke.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>id&apos;et skal bestå af 1 til 16 bogstaver, cifre eller &quot;-&quot;.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Der er ikke anmodet om kalibreringsdatoer: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Hent kalibreringsdatoer: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Kalibreringsdatoer ikke sendt: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Der er ikke anmodet om kalibreringsfil: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Åbn kalibreringsfiler</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Kalibreringsfiler (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>De nye kalibreringskoefficienter overføres til loggeren ved næste konfiguration.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Hent kalibreringsfil fra serveren: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Skrivning af kalibrering afvist: integritetskontrol mislykkedes</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Skrivning af kalibrering afvist: kalibreringen tilhører %1, ikke denne loggers %2</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Skrivning af kalibrering afvist: kalibreringsfilen blev læst for en anden slags model; åbn den igen med denne logger valgt</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Skriv kalibrering til loggeren: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Ryd kalibrering fra loggeren: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Kalibreringsfil ikke læst: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Kalibreringsfil ikke gemt: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Åbn referencekalibreringsfil</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Loggerens kalibreringssti</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-sti til kalibreringsrapporter</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatisk kalibreringsrapport: stoppet!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 blev ikke skrevet.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Bemærk, at du har valgt startindstillinger, der kan indtræffe efter den automatiske stoptid, som afslutter registreringen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>En loggerkonfiguration er i gang.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>En firmwareopdatering er i gang.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Vent venligst: %1 er ikke færdig endnu.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verifikation mislykkedes, logger: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Adgangskoden er længere end 16 byte.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>Måleintervallet er 0: angiv det, før loggeren konfigureres.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Tidspunktet for automatisk start er passeret.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Tidspunktet for automatisk stop er passeret.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfigurér logger: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verificerer logger: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Loggerskabelonen kunne ikke skrives: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Loggerskabelonen kunne ikke skrives til loggeren: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Urkommandoen kunne ikke skrives til loggeren: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Filen blev ikke åbnet: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>ikke en datafil fra en kendt logger</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>filen er beskadiget</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Denne hjemmemappe findes ikke: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 blev ikke skrevet: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gemt:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>Rapporttabellen indeholder ingen rækker fra denne logger.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Gem fil som...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstfiler (*.txt);;Excel-filer (*.csv);;PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiér graf til udklipsholder.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Hjemmemappe</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Åbn skabelonfil</translation>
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
        <translation>Rapportens slutning skal ligge efter dens start: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Grafen viser ingen måling fra denne registrering.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Registreringen kunne ikke læses igen: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>En loggers eget drev skrives ikke: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>Området er længere end registreringen af: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Teksten bliver hos %1, indtil den gemmes.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Den nyeste firmware kunne ikke hentes fra opdateringsserveren.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - ikke registreret i revisionssporet</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Kalibrering ikke skrevet: loggeren ændrede sig, mens dens kalibrering blev hentet.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Bruger: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Advarsel!

Forkert adgangskode, prøv igen...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Brugernavnet er optaget: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Ændr tid før logout: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Destinationssti for sikkerhedskopi</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sikkerhedskopi udført.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gennemført</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Sikkerhedskopiering mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Sti til gendannelse</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Gendannelse mislykkedes.
Fejl</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Gendannelse udført.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gennemført
Genstart programmet...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Genvurdering: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Stoppet, klar til genstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>I startforsinkelse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Overvåger</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Måler</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fil)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>Den indloggede bruger har ikke rettighed til denne handling.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguration mislykkedes, logger: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguration mislykkedes: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Producentens websted kan ikke nås. Kontrollér internetforbindelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Intet vil blive skrevet til loggeren.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>Fanen Konfiguration viser ikke %1: intet blev skrevet.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>En alarmforsinkelse eller -total på %1 kan ikke gemmes ved samplingsintervallet %2: indtast en kortere. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>En alarmforsinkelse eller -total på %1 er længere end loggeren gemmer ved samplingsintervallet %2 (højst %3). Intet blev skrevet.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Startforsinkelsen på %1 er længere end feltet kan rumme: indtast en kortere. Intet blev skrevet.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 indeholder ingen http- eller https-adresse.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>Startsidens adresse blev ikke brugt: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Indstillingerne blev ikke læst; programmet bruger standardindstillingerne: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 ligger i brugermappen %2, som kun brugeradministrationen skriver i.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 fører via et link ind i brugermappen %2, som kun brugeradministrationen skriver i.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 kan ikke bruges: dets links danner en løkke eller en kæde, der er for lang til at følge.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 kan ikke bruges: linket %2 på vejen kan ikke læses.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - målingerne beholder deres registrerede måleinterval</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 ligger ikke i nogen mappe til filer: vælg hjemmemappen under Indstillinger.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Indstillingerne kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Kan ikke skrive %1: mappen %2 på vejen er et link, ikke en mappe</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Profilen %1 findes ikke længere i indstillingerne: den blev fjernet i et andet vindue. Intet blev ændret.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 blev ikke skrevet: kun et navn, der ender på .vxl, .txt, .csv eller .pdf, gemmes.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>kun en datafil fra en logger, der ender på .vxl, åbnes</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Kalibreringsdatoer for %1 ikke modtaget fra serveren: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Kalibreringsdatoer for %1 ikke hentet fra serverens svar: loggeren blev ikke konfigureret.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Kalibreringsdatoer for %1 ikke sendt til serveren: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksimal længde på adgangskode: 16 tegn</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>det er en navngiven pipe (FIFO), ikke en fil</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>det er en socket, ikke en fil</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>det er en enhed, ikke en fil</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>det er et link, ikke en fil</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; den nye fil findes alligevel, selvom disken ikke bekræftede den</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>filen der indeholder en anden registrering, som bevares</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 ved siden af kan tilhøre en anden logger og bevares</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>filen der kan tilhøre en anden logger og bevares</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Låsefilen %1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Den genlæste fil afviger fra det, der blev skrevet.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Input/output-fejl</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Der er ikke mere plads på enheden</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten er overskredet</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Handlingen er ikke tilladt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller mappen findes ikke</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ikke en mappe</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Er en mappe</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen findes allerede</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnavnet er for langt</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>For mange niveauer af symbolske links</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Filreferencen er forældet</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Ingen låse tilgængelige</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Enheden eller adressen findes ikke</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Enheden findes ikke</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Enheden eller ressourcen er optaget</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Hukommelse brugt:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Kan ikke oprette mappen %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Kan ikke oprette mappen %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Kan ikke låse %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Kan ikke låse %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
</context>
</TS>
