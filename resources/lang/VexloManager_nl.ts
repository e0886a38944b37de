<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Bedrijfsnaam</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Programmanaam</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Voorkeurenvenster pagina voor pagina met profielen en het bestand voor het uitwisselen van instellingen; sjabloonknoppen voor serieconfiguratie achter een gehasht beheerderswachtwoord; infovenster.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - q4Mu- en Q5-loggers: uitlezen, decoderen, gegevensbestanden en het tabblad Configuratie.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - q4Lcd-loggers: configuratie, wachtwoord en weergave-instellingen, schrijven en verifiëren.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Gebruikersbeheer met gehashte wachtwoorden en de audittrail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Hoofdvenster, loggerboom, statuspaneel en automatisch opslaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>door de ontwikkelaars van VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>De logger is verwijderd.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Dit item is een document, geen aangesloten logger.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>De teruggelezen header wijkt af.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>De PDF op de logger wijkt af.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>De klok van de logger is niet ingesteld.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Er loopt een loggerconfiguratie.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Deze logger kan niet met dit programma worden geconfigureerd.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Er kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Het geheugenbestand van de logger is er niet meer.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Voor deze logger kan geen PDF-sjabloon aan loggerzijde worden getekend.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>De logger bevat &quot;%1&quot; in plaats van het gevraagde &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>De run kon niet worden vastgelegd voordat de logger werd geschreven: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Er is niets naar de logger gestuurd: de toestand ervan kon niet worden gelezen, of die is intussen veranderd.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>De server antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>De server stuurde meer dan %1 bytes: de overdracht is gestopt.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>De server stuurde %1 s lang niets.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>De server heeft zijn antwoord niet binnen %1 s voltooid: de overdracht is gestopt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>Het antwoord van de server brak af na %1 bytes.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Niets te schrijven naar %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Geen instellingen of geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Er zijn geen instellingen om te exporteren.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Het bestand is geen instellingenbestand.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Het bestand bevat geen instellingen.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Kan de instellingen niet naar %1 schrijven.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Er is geen instelling met de naam %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Er is geen map ingesteld voor kalibratiebestanden.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Het kalibratiebestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Dit is geen kalibratiebestand: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Het kalibratiebestand %1 wordt geweigerd: %2 is geen eindig getal</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Het bestand noemt geen programmaversie (Settings/appVersion): het bevat geen instellingen die dit programma leest.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Het bestand bevat %1 profielen; het programma bewaart er hoogstens %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Het bestand bevat geen instelling die dit programma leest.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>De geïmporteerde instellingen zouden %1 KB innemen, meer dan de %2 KB die het instellingenbestand kan bevatten.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Niet overgenomen, een waarde van het verkeerde type; hun huidige waarden blijven behouden: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Geen instellingen van dit programma, weggelaten: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Niet in het bestand, hun huidige waarden blijven behouden: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>De instellingen bevatten %1 profielen; het programma bewaart de eerste %2, en bij de volgende keer opslaan van de instellingen blijven alleen die behouden.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Het instellingenbestand %1 is afgebroken; er wordt niets in geschreven totdat de instellingen volledig zijn opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Loggertype:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nieuw firmwarebestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nieuwe firmwareversie:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware controleren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware bijwerken... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>De firmwareversie kan niet uit dit bestand worden gelezen.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Updateserver niet bereikbaar: geen antwoord (netwerk geblokkeerd?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Bijwerken mislukt: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>De instellingen van de logger zijn bewaard in %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>het venster is tijdens het bijwerken gesloten.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wachten tot de logger opnieuw is opgestart...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>de logger is niet herstart voor het bijwerken.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-update voorbereiden</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>de logger kwam niet terug voor het bijwerken.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>de logger is na het uploaden niet herstart.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>deze logger ondersteunt geen firmware-update.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>de logger is niet aangesloten.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>de firmwareversie kan niet uit het bestand worden gelezen.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>de instellingen van de logger konden niet in %1 worden bewaard.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware uploaden</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Logger herstarten</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>de verbinding met de logger is verbroken.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>het updateverzoek kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware uploaden...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>het HEX-bestand kon niet worden omgezet.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>de klok van de logger kon niet worden ingesteld.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>de firmware kon niet naar de logger worden geschreven.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>de logger kwam na het uploaden niet terug.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Logger opnieuw configureren...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>de bewaarde instellingen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>er is geen hoofdvenster om de configuratie vanuit te schrijven.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>de configuratie kon niet naar de logger worden teruggeschreven.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Bijwerken voltooid...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Contact maken met de updateserver...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Geen online firmware beschikbaar voor dit apparaat / deze revisie</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Updateserver niet bereikbaar: geen netwerktoegang, of geblokkeerd door een firewall/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Server OK, nieuwste firmware: %1 - downloaden...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Updateserver geblokkeerd: onverwacht antwoord (bedrijfsproxy of captive portal?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware gedownload: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>het hoofdvenster toonde de herstelde instellingen niet.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>een andere logger werd de huidige logger voordat de instellingen waren teruggeschreven.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Dit firmwarebestand is voor een andere loggerfamilie.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Het firmwarebestand kan niet worden gewijzigd terwijl de update loopt.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>de logger kwam terug met firmware %1, niet %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Het firmwarebestand is gewijzigd nadat het werd gekozen: het bevat nu %1, niet %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Kies de juiste lokale tijdzone.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Ga naar &quot;Voorkeuren&quot; om de tijdzone te wijzigen</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Aant. metingen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-opties</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarmen tonen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./vocht wisselend</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Vocht. groot / temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30 s tonen</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-bereiken</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max / min instellen</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>De logger bevat het maximum %1 en het minimum %2, die het sensorbereik %3 tot %4 niet als bereik bevat: de vakken tonen het bereik dat OK schrijft.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>De logger op %1 is niet meer de gelezen logger.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>De logger gaf geen live-uitlezing in %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Deze loggerfamilie heeft geen gegevensbestand.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Deze loggerfamilie heeft geen PDF aan loggerzijde.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Deze loggerfamilie kan niet worden geconfigureerd.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Deze loggerfamilie accepteert geen opdrachten.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Deze logger ondersteunt geen firmware-update.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Het bestand %1 van de logger is er niet meer.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Het bestand %1 van de logger bevat niet de firmware die erin is geschreven.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>De firmware-image is een %1-image; deze logger gebruikt de %2-image.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>De firmware-image is %1 bytes groot; de %2-image die deze logger gebruikt, is %3 bytes groot.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 is geen &quot;.hex&quot;-firmwarebestand.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Het firmwarebestand %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>De firmware-image %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>De controlesom op 0x%1 van de firmware-image klopt niet met de bytes ervan.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>De firmware-image bevat geen versie: het hoofdversienummer is 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>De logger biedt naast %1 geen &quot;.TXT&quot;-bestand om de firmware op te nemen.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>Regel %1 van het firmwarebestand is geen Intel HEX-record.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>De controlesom van het record op regel %1 van het firmwarebestand klopt niet.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Het firmwarebestand eindigt niet met het eindrecord &quot;:00000001FF&quot;.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Kan het loggersjabloon %1 niet openen.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Het loggersjabloon is te groot voor de veldtabel van de logger.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>In het loggersjabloon ontbreekt het veld %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>In het loggersjabloon ontbreekt het veld %1 op %2.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Het veld %1 van het loggersjabloon heeft geen breedte.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>meetcurve</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>tweede meetcurve</translation>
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
        <translation>alarmlijn %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>De firmware-image %1 bestaat al en verschilt van de image van %2: deze is niet vervangen. Verplaats of verwijder deze en kies daarna het HEX-bestand opnieuw.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Het firmwarebestand bevat geen firmware voor deze logger: de records reiken niet tot het begin van de code op 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Het firmwarebestand bevat geen firmware voor deze logger: de records reiken niet tot het versieblok op 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Het firmwarebestand bevat geen eigen controlesom: de records reiken niet tot 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>De firmware-image bevat geen versie: het versieblok is gewist.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>De firmware-image bevat geen firmware: het codegebied is gewist.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Dit firmwarebestand is voor een andere loggerfamilie.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>De naam van het firmwarebestand zegt niet voor welke loggerfamilie het is, en een %1-image is aan zijn bytes niet te onderscheiden van die van een andere familie. Alleen een bestand dat zo heet als de fabrikant zijn images noemt, beginnend met %2, wordt aangenomen.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>De logger op dit volume is niet de logger die werd gelezen: de familie, het model of het serienummer is sindsdien veranderd. Er is niets naar geschreven: sluit hem opnieuw aan om hem te lezen.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>De firmware-image %1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibratiebestand niet gevonden op de server.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Kalibratiebestand kon niet van de server worden geladen.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Update-informatie niet gevonden op de server:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Dit programma is up-to-date: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Update forceren</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Deze nieuwe versie is beschikbaar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Wilt u deze update uitvoeren?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Logger opnieuw laden: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Logger niet uitgelezen: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Het kalibratiebestand is niet het gevraagde: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>De bestanden zijn opgeslagen:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>Gebruikersbeheer is niet gewijzigd: de audittrail kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Deze basismap bestaat niet: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 is niet geschreven.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 is niet geschreven: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen; het programma gebruikt de standaardinstellingen.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Het kon niet apart worden gezet: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>De inhoud is bewaard als %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>Gebruikersbeheer blijft ingeschakeld met het gebruikersbestand %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Het instellingenbestand %1 is niet gevonden; het programma gebruikt de standaardinstellingen.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Het is afgebroken in de naam van de map voor gebruikersbeheer, waarvan &quot;%1&quot; over is: gebruikersbeheer blijft aan en niemand kan zich aanmelden totdat het instellingenbestand die map weer noemt.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Nog niet vastgelegd in de audittrail: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nieuw wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Nieuw wachtwoord herhalen</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Deze logger / dit bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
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
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinet. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart om:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt om:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugen gebruikt:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Bestand gemaakt:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serienr. sensor:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Maximale vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Minimale vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gem. vochtigheid:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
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
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie &amp; configuratie</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Deze q4Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is getest in de klimaatkamer van Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Eenmalig int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Meermalig temp./vocht.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Meermalig ext. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Meermalig int. temp.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo virus-hittebehandeling  Bestand gemaakt:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kwaliteitsrapport           Bestand gemaakt:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Verklaring van nauwkeurigheid: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology. Apparaat:</translation>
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
        <translation>Looptijd</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Max. metingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Opeenvolgend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Buiten spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Geconfigureerd door:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Geconfigureerd op:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tijd/datum (dd/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Aant. metingen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Ingest. ritduur:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Lcd heeft een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Bestand gemaakt door:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Geen kanaal van deze logger wordt getoond: het rapport zou geen pagina hebben.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Deze q4Lcd heeft een nauwkeurigheid van ±2,0%RH van 0%RH tot 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Lcd heeft een nauwkeurigheid van ±0,2°C van -40°C tot +80°C en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Deze q4Lcd heeft een nauwkeurigheid van ±0,3°C van -40°C tot +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Deze q4Lcd heeft een nauwkeurigheid van ±0,3°C van -40°C tot +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Vochtigheid %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Meermalig hoge temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Meermalig int. T/RV</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Mu met een typ. temperatuurnauwkeurigheid van +/-0,2°C van -40°C tot +80°C (-40°F tot +176°F), responstijd (T63%) 2 s en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Mu heeft een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Deze q4Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze q4Lcd met een typ. nauwkeurigheid van de relatieve vochtigheid van 1,8 %RH van 0 tot 100%RH, responstijd (T63%) 4 s en een resolutie van 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Meermalige logger</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/statistieken</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Deze jCase, nauwkeurigheid +/-0,5°C bij -40°C tot -10°C, +/-0,3°C bij -10°C tot 80°C (+/-0,9°F bij -40°F tot 14°F, +/-0,6°F bij 14°F tot 176°F), resolutie 0,01°C (°F), is voor temperatuur gekalibreerd in de kalibratiekamer van Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Productcode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Serienr.      Productcode            Beschrijving</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Geen van de geselecteerde loggers is een q4LcdMu-logger die kan worden uitgelezen.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>De eerste geselecteerde logger toont temperatuur noch vochtigheid: het rapport zou geen pagina hebben.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>de registraties liggen te ver uit elkaar voor één tijdas</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>het meetinterval van de eerste logger is 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>geen enkele logger heeft een starttijd</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>De geselecteerde loggers hebben geen gemeenschappelijke tijdas: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Het PDF-document kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Start cyclus:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Einde cyclus:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duur cyclus:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Aantal loggers:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Hoogste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laagste:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoge &amp; lage punten</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme &amp; koude punten</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Gegevensset:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>De gebruikte referentieapparatuur is herleidbaar naar het National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Deze q4Lcd met een nauwkeurigheid van +/-0,2°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Lcd met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Deze q4Mu met een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F) is gekalibreerd in de kalibratiekamer van Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4HT met een nauwkeurigheid van +/-0,2°C van -40°C tot +125°C (-40°F tot +257°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze q4MuH met een typ. nauwkeurigheid van de relatieve vochtigheid van 1,8 %RH van 0 tot 100%RH, responstijd (T63%) 4 s en een resolutie van 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze q4Mu heeft een nauwkeurigheid van +/-0,3°C van -40°C tot +80°C (+/-0,6°F van -40°F tot +176°F) en een resolutie van 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Geen %1-logger om een rapportsjabloon voor te maken.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>De PDF-bibliotheek kon het rapportsjabloon niet beginnen.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 &quot;%2&quot; bevat &quot;%3&quot;, wat de logger voor een van zijn rapportvelden zou aanzien. Wijzig de tekst en configureer opnieuw.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>De PDF-bibliotheek kon het rapportsjabloon niet schrijven.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Het rapportsjabloon is %1 bytes groot; de logger kan er maar %2 adresseren.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>de curven</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>het histogram</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>de markeringen</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>de grenslijnen</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Het rapportsjabloon bevat %1 niet op de plek waar de logger ernaar zoekt.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Het rapportsjabloon kon niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Geen logger van de selectie heeft metingen.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>De loggers hebben geen gemeenschappelijke tijdas.</translation>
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
        <translation>sec</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Intern licht (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe temperatuur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgevingstemperatuur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Wachten op serienr. via barcode</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>%1 stoppen...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>FOUT...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Firmwareversie: FOUT </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Dubbele controle: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Dubbele controle: FOUT</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Niet genoeg gegevens</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor uitlezen</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Deze logger is niet geconfigureerd!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatuurfout = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Vochtigheidsfout = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum en tijd van logger=%1
wijken af: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Versie controleren</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Versie controleren: FOUT</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fout loggertype. Sjabloon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Sjabloon laden: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>FOUT: het productiesjabloon geeft geen wachtwoord</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibratie-aanpassingen van de server halen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FOUT: kalibratiebestand niet gevonden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedatums ophalen</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dubbele controle...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Het productielogboek heeft geen programma om via te schrijven.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>De regel van het productielogboek is niet geschreven: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Nog niet in het productielogboek geschreven, een ander programma houdt het vast: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>De regels van het productielogboek dat een ander programma vasthoudt, zijn niet bewaard voor de volgende start: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>De regel van het productielogboek dat een ander programma vasthoudt, is nog niet bewaard voor de volgende start: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>De regels van het productielogboek dat een ander programma vasthoudt, zijn nu bewaard voor de volgende start.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Het PDF-rapport is niet geschreven.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 is niet geschreven.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 is niet geschreven: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Productie uitgeschakeld voor het einde van de run</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Andere logger aangesloten voor het einde van de run</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Logger verwijderd voor het einde van de run</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Logger niet van het productiemodel</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Sjabloon niet geladen</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Kalibratie niet geschreven</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Logger niet uitgeschakeld</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Logger niet gestopt</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Klok van de logger niet gelezen</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Geen productieserienummer om aan de logger te geven</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Het productieserienummer %1 past niet in het serienummerveld van de logger</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>De productielimiet &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programma gesloten voor het einde van de run</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Het productieserienummer %1 is al aan een andere logger gegeven</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Het productieserienummer %1 is niet gecontroleerd tegen het productielogboek: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Sjabloon niet van het type van de logger</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Het productiesjabloon geeft geen wachtwoord</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Kalibratiebestand niet gevonden</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>De logger is niet de huidige van het venster</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Het productieserienummer %1 kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Het volgende beschrijvingsnummer kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Logger niet geconfigureerd</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Het productiebeschrijvingsnummer %1 is al aan een andere logger gegeven</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 is geen map waarin de gegeven serienummers en nummers kunnen worden bewaard</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Het productielogboek kan de regel van deze handeling niet opnemen, dus er wordt niets naar de logger geschreven: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>De productiemap %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>De productiemap %1 is niet meer de map waarmee deze handeling begon, zoals gebeurt wanneer de netwerkmap waarop hij staat niet meer gekoppeld is.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basismap</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Submap maken op:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Bestandsnaam na scheidingsteken &apos;|&apos; instellen</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Huidige tijd op de opgegeven locatie:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel-CSV-scheiding:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel-decimaalteken:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Ea voor MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Vertraging startknop (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Auto-update uit</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bij detectie van logger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tabblad kiezen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum en tijd aan bestandsnaam toevoegen.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF openen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch herladen</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pieptoon bij knop</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pieptoon bij alarm</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kleur / breedte / thema&apos;s</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curve 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Zeer hoog alarm</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Hoog alarm</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Laag alarm</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Zeer laag alarm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoomen tot schermgrootte</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiekentabel tonen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenda&apos;s tonen</translation>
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
        <translation>Stijl: lijnen</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stijl: gevuld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Gegevensopties:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Specificaties toevoegen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmen toevoegen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistieken toevoegen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Gegevens toevoegen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Geen kleuren</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Gekleurde tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Gekleurde achtergrond</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synchroniseren op datum en tijd</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synchroniseren vanaf eerste meting</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Tijd van meervoudige selectie afronden</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-kleur / -breedte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF-bereiken X &amp;&amp; Y</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Handmatig bereik</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereik uit grafiek nemen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X begin</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X einde</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-opties.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Gegevens opnemen in de PDF die dit programma maakt</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>MKT opnemen in rapport van meervoudige selectie</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Legendatabel toevoegen</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Curven van meervoudige selectie in de grafiek vullen</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF openen na aanmaken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modus ruwe gegevens</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=aangepast / ext. T=ruw</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD altijd AAN</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Kalibratie &quot;As Found&quot; (kalibratiebestand in het gegevenspad van de logger)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Integriteitscontrole van de kalibratie uitschakelen (acceptatie forceren)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>De integriteitscontrole wordt nog steeds uitgevoerd en gemeld, maar blokkeert niet langer het aanmaken van PDF/ini of het schrijven naar de logger</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pad van gebruikers-/beheerdersinstellingen</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Extern pad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres CalCert-server</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert-FTP-gebruikersnaam</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert-FTP-wachtwoord</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profielen bewerken</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Sjabloonbestand:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Huidige tijd op de opgegeven locatie: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Start het programma opnieuw.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibratiepad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Pad gebruiker / beheerder</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>De profielen konden niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 bevat geen lijst met profielen; de profielen blijven behouden.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Instellingen geëxporteerd.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Exporteren van instellingen mislukt.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Als gebruikersbeheer aan staat, kan alleen een beheerder instellingen importeren.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Importeren van instellingen mislukt.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Instellingen geïmporteerd.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>De activeringsenergie is een getal in kJ/mol van %1 tot %2: &quot;%3&quot; is niet overgenomen.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 bevat %2 profielen; het programma bewaart er hoogstens %3. De huidige profielen blijven behouden.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>De profielen van %1 zouden %2 KB van de instellingen innemen, meer dan de %3 KB die het instellingenbestand kan bevatten. De huidige profielen blijven behouden.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie &amp; configuratie</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven / onder alarmgrenzen)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Overzicht / statistieken</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Looptijd</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>Omgevings-T.°C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>Omgevings-T.°F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne R.V.%</translation>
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
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Resterende ritten:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Meerdere:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-bereik:</translation>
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
        <translation>Vochteenheid:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Luxeenheid:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Extra hoog alarm:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Hoog alarm:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Laag alarm:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Extra laag alarm:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Extra hoog, opeenvolgende vertraging voor alarm:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Hoog, opeenvolgende vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Laag, opeenvolgende vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Extra laag, opeenvolgende vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Extra hoog, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Hoog, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Laag, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Extra laag, totale vertraging voor alarm:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Extra hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Hoog, buiten specificatie:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Extra laag, buiten specificatie:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gemiddelde temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve markeringen:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Max. metingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tijd binnen specificaties:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Gestart om:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Gestopt om:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugen gebruikt:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Uitgelezen op:</translation>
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
        <translation>Serienr. sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Teller:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Sjabloon nr.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Sjabloon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>De map voor gebruikersbeheer %1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Het bestand %1 kan niet worden geschreven: geen bestandsdiensten.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Het gebruikersbestand is teruggezet; start het programma opnieuw voordat u gebruikers wijzigt.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Het gebruikersbestand %1 kan niet worden geschreven: geen versleutelingsmodule.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Het gebruikersbestand %1 kan niet worden geschreven: een veld kon niet worden versleuteld.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Het gebruikersbestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Het gebruikersbestand %1 kan niet worden gelezen: geen versleutelingsmodule.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>De audittrail kan niet worden geschreven: geen bestandsdiensten.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>De back-upmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Het bestand %1 kan niet worden vervangen: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>De map %1 bevat geen back-up.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>De back-up in %1 heeft geen geldige check.txt.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>De back-up in %1 komt niet overeen met zijn check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Het gebruikersbestand %1 bevat geen gebruiker die kan inloggen. Zet het terug vanuit een back-up.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Alleen een beheerder mag dit doen.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minstens 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Deze gebruiker bestaat niet.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Wachtwoord onjuist, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Het nieuwe wachtwoord moet verschillen van het huidige en het vorige wachtwoord.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>De standaardbeheerder kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>De ingelogde gebruiker kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Het gebruikersbestand %1 is beschadigd. Zet een back-up terug: kopieer &quot;ua.bin&quot; uit de back-upmap naar %2 als &quot;.ua.bin&quot;.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Er is niets geback-upt: de map %1 bevat geen gebruikersbestand en geen audittrail.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Er is niets teruggezet: het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Er is niets teruggezet: %1 begint niet met zijn kopie %2 in de back-up. Een audittrailbestand wordt nooit overschreven of ingekort; vergelijk de twee bestanden.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>De standaardbeheerder kan niet inactief worden gemaakt.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>De ingelogde gebruiker kan niet inactief worden gemaakt.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Een back-up kan niet in de gebruikersbeheermap %1 of een map daarin worden geschreven. Kies een andere map.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Deze gebruikersnaam kan niet worden bewaard: %1
Een naam met &quot;New User&quot; is alleen voor een gebruiker die wordt aangemaakt.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Er is niets geback-upt: de map %1 bevat gebruikersbeheerbestanden die geen deel van deze back-up zouden uitmaken (%2). Kies een lege map.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>De back-up in %1 kan niet worden teruggezet: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Er is niets geback-upt: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Er is niets geback-upt: de back-up heeft %1 bytes nodig en %2 heeft %3 bytes vrij.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Er is niets teruggezet: het terugzetten heeft %1 bytes nodig en %2 heeft %3 bytes vrij.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Het gebruikersbestand %1 wordt door een ander programma gewijzigd; er is niets opgeslagen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>De gebruiker %1 is intussen in een ander venster of op een andere computer gewijzigd, en er is niets opgeslagen. De lijst toont nu het gebruikersbestand zoals het is: breng de wijziging opnieuw aan als die nog nodig is.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Er is niets geback-upt: %1 is een koppeling of geen bestand. Verwijder het of kies een andere map.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Er is niets teruggezet: %1 is een koppeling, geen bestand.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Er is niets teruggezet: het gebruikersbestand %1 in de back-up kan niet door dit programma worden gelezen, en na het terugzetten zou niemand kunnen inloggen.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Er is niets teruggezet: het gebruikersbestand %1 in de back-up bevat geen gebruiker die kan inloggen.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Het gebruikersbestand %1 kan niet worden gewijzigd; er is niets opgeslagen. Het vergrendelingsbestand %2 kan niet worden gebruikt: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Het gebruikersbestand %1 is een koppeling naar %2, dat niet gevonden wordt. Niemand kan zich aanmelden totdat het er weer is.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>De audittrail kan de regel van deze handeling niet opnemen, dus er wordt niets naar de logger geschreven: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Het account van %1 is uitgeschakeld of verlopen: het wachtwoord is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>De audittrail kan niet worden geschreven: het gebruikersbestand %1 staat niet in zijn map, zoals gebeurt wanneer de netwerkmap waarop het staat niet meer is gekoppeld.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nieuw wachtwoord gebruikersbeheer.
Voer het oude wachtwoord en twee keer het nieuwe in.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Inloggen gebruikersbeheer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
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
        <translation>Schrijven van kalibratie geweigerd: punt %1 van de tabel ligt buiten het bereik</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Schrijven van kalibratie geweigerd: %1 is geen eindig getal</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Schrijven van de kalibratie geweigerd: de kalibratie bevat geen coëfficiënten voor deze logger</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Het geheugenbestand %1 staat niet meer op de logger.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Er is geen loggermap bekend voor het opdrachtbestand.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>De klok van de logger kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>De klok van de logger wijkt meer dan 2 seconden af.</translation>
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
        <translation>De registratie bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Het gegevensbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Het gegevensbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>De registratie heeft geen meetinterval.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. laag</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen rit meer beschikbaar.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Geen q4Lcd-geheugenbestand op volume %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Er is geen q4Lcd-volume gekoppeld.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Het geheugenbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Het geheugenbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Het wachtwoord is langer dan 16 bytes.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 is geen q4Lcd-gegevensbestand.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Verklaring van nauwkeurigheid</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>De header van de logger is niet teruggelezen.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Het wachtwoord is langer dan 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>De registratie bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Kan het gegevensbestand niet schrijven.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Het gegevensbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Het gegevensbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>De registratie heeft geen meetinterval.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>pagina 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. laag</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen rit meer beschikbaar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Er is geen q4LcdMu-volume gekoppeld.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Het geheugenbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Het geheugenbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Bij %1 hoort geen logger-PDF.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>De header van de logger is niet teruggelezen.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>De teruggelezen header wijkt af bij byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Verklaring van nauwkeurigheid</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Het geheugenbestand %1 staat niet meer op de logger.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Er is geen loggermap bekend voor het opdrachtbestand.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>De logger van %1 is niet meer aangesloten.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>De header van de logger is niet teruggelezen.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>De teruggelezen header wijkt af bij byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 is geen q4Mu-gegevensbestand.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Het wachtwoord is langer dan 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>De registratie bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Het gegevensbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Het gegevensbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>De registratie heeft geen meetinterval.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>pagina 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>De PDF op de logger wijkt af van het sjabloon dat erop is geschreven.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omgevingstemp.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. laag</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Verklaring van nauwkeurigheid</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Er is geen q4Mu-volume gekoppeld.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Het geheugenbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Het geheugenbestand %1 bevat minder metingen dan de header aangeeft.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>De opdrachtmap van de logger %1 is er niet.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Er is geen loggervolume bekend voor het opdrachtbestand.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Nieuw uTote-bestand...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 is geen uTote-gegevensbestand.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Het wachtwoord is langer dan 16 bytes.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>De registratie bevat minder metingen dan het blok aangeeft.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Kan het gegevensbestand niet schrijven.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Het gegevensbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Het gegevensbestand %1 bevat minder metingen dan het blok aangeeft.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Geen uTote-geheugenbestand op een gekoppeld volume.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Het geheugenbestand %1 is te kort.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Het geheugenbestand %1 bevat minder metingen dan het blok aangeeft.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Het geheugenbestand %1 staat niet meer op de logger.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Het naar %1 geschreven blok kan niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Het gegevensbestand %1 is beschadigd: het aantal metingen klopt niet met de metingen erin.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Een gegevensbestand bewaart ten hoogste %1 aantekeningen.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Alleen hele getallen: de decimalen worden niet overgenomen.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Kan %1 niet lezen: het is een koppeling.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Kan %1 niet lezen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Kan %1 niet lezen: het bevat %2 bytes, meer dan de %3 bytes die een bestand van deze soort kan bevatten.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Kan %1 niet lezen: het eindigde na %2 van zijn %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Kan %1 niet openen: het is een koppeling</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Kan %1 niet openen: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Kan %1 niet naar de schijf schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Kan %1 niet sluiten: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Kan %1 niet schrijven: een ander programma houdt het al meer dan %2 seconden vast.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Kan %1 niet schrijven: slechts %2 van %3 bytes zijn geschreven.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Het geheugenbestand %1 staat niet meer op de logger.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>De naar %1 geschreven header kan niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Bij %1 hoort geen logger-PDF.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Het geheugenbestand %1 staat niet meer op de logger.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>De naar %1 geschreven PDF kan niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Bestanden die automatisch opslaan niet kon schrijven, vermeld in %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibratiedatums bijwerken</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. ritten (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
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
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset vocht.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Aantal resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuratie / alarmen</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Opeenvolgend</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extra hoog</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extra laag</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatische starttijd</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatische stoptijd</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Handmatige start, vertraagd</translation>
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
        <translation>Registratieduur</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Automatische start bij temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>met vertraging</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknop aan</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Handmatige herstart aan</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>Led op verzoek</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altijd aan</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Verklaring van nauwkeurigheid</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL aan</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarmen handmatig resetten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tekst toevoegen / bewerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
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
        <translation>Op alles toepassen</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Opslaan en gegevens bijwerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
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
        <translation>Geen vraag</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minstens 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personeelsnr.:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Account verloopt:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Wachtw. verloopt (dagen):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actief?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Na het verlopen van het wachtwoord kan het account worden vrijgegeven door:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audittrail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Wachttijd tot uitloggen (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Bericht toevoegen aan audittrail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Serieproductie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Productiepad</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodelezer aan</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Logger stoppen</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>VXL opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van logger opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversie controleren</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. aantal metingen</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Aantal resets controleren</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor uitlezen (min/max, T/V)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum en tijd controleren &lt;60 s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Logger uitschakelen</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibratie wissen</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibratie van server halen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Beschr.-nr. verhogen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-positie</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Logger configureren</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aanp. actief</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibratiepunten (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Stel in</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ophalen, instellen &amp; configureren</translation>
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
        <translation>Aantal punten:</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibratie-informatie</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Het kalibratieproces starten</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referentie- en loggercurven synchroniseren</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Eerste kalibratie</translation>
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
        <translation>Loggerpad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.-bestand:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>V-ref.-bestand:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-pad:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Pol.-graad</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Graad van de polynoomregressie (aantal punten - 1 = exacte interpolatie)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Elke logger automatisch fitten met de graad met de laagste LOOCV (het draaivak is dan de terugvalwaarde)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fitten</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Polynoomgraden vergelijken op de huidige kalibratiegegevens</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>De kalibratie van elke logger in de lijst stil verifiëren en een rapport tonen</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabiliteit ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Ptn/gr./contr.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nauwk. ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Vocht. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Geldig bereik (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Opgegeven kalibratiebereik (°C). Als Laag &lt; Hoog vervangt het bij de dekkingscontrole van Toets het nominale bereik van de logger (begrensd tot het nominale bereik). Laat 0/0 staan om het nominale bereik te gebruiken.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Ondergrens van het opgegeven bereik (°C), bijv. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Bovengrens van het opgegeven bereik (°C), bijv. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Beide velden vullen met het nominale bereik van de huidige logger</translation>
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
        <translation>Aanp.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kamer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Correctietabel kamer</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referentiepositie</translation>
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
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Huid.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>De logger in beheerdersmodus zetten.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>De logger in gebruikersmodus zetten.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Sluit de logger opnieuw aan om de gegevens te vernieuwen.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-pad:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Vochtpad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Eindpad:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaris</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Tijdsync</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Update controleren</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Verklaring maken</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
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
        <translation>Uit configuratie halen</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Verklaring batch</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Verklaring uit VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Verklaring voor partij</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Hitterapport</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV controleren</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lezen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>VXL vernieuwen</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchroniseren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggers / bestanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Herstelmodus</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Herbeoordelen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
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
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Nieuw q4Lcd-bestand maken</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Nieuw q5-bestand maken</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Tekstbestand opslaan</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel opslaan</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Dit bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Logger programmeren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedatums ophalen</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Nieuw q4-bestand maken</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle kalibratie-aanpassingen instellen</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle kalibratie-aanpassingen resetten</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle eerste kalibraties instellen</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Alle eerste kalibraties resetten</translation>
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
        <translation>Kalibratie uit de cloud halen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibratiebestand openen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Tabblad Productie</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batch naar Excel exporteren</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batch naar tekst exporteren</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batch naar PDF exporteren</translation>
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
        <translation>Back-up gebruikersbeheer</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Gebruikersbeheer terugzetten</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle &quot;As Found&quot; instellen</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Alle &quot;As Found&quot; resetten</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle &quot;As Left&quot; instellen</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Alle &quot;As Left&quot; resetten</translation>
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
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Het gekozen sjabloon past niet bij het huidige apparaat: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugen gebruikt:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> voor Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> voor Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gereed, koppel de logger los: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Hiermee wordt de logger geconfigureerd.<byte value="xd"/>Alle gegevens in het geheugen van de logger worden gewist. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>De voorkeuren zijn niet gewijzigd: de gebruiker die ze opende, is niet meer ingelogd.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Het wachtwoord van de logger is niet opgegeven.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Niet vastgelegd in de audittrail: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Het audittrailbestand %1 kon niet worden geschreven: deze actie is niet vastgelegd.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>de ID moet uit 1 tot 16 letters, cijfers of &quot;-&quot; bestaan.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Kalibratiedatums niet opgevraagd: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibratiedatums ophalen: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Kalibratiedatums niet verzonden: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Kalibratiebestand niet opgevraagd: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibratiebestanden openen</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Kalibratiebestanden (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>De nieuwe kalibratiecoëfficiënten worden bij de volgende configuratie naar de logger overgebracht.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server halen: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Schrijven van kalibratie geweigerd: integriteitscontrole mislukt</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Schrijven van kalibratie geweigerd: de kalibratie is die van %1, niet van %2 van deze logger</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Schrijven van kalibratie geweigerd: het kalibratiebestand is gelezen voor een ander soort model; open het opnieuw met deze logger geselecteerd</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibratie naar de logger schrijven: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibratie van de logger wissen: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Kalibratiebestand niet gelezen: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Kalibratiebestand niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referentiekalibratiebestand openen</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Kalibratiepad logger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-pad kalibratierapporten</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Auto-kalibratierapport: gestopt!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoomen tot schermgrootte</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 is niet geschreven.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Let op: u hebt startopties gekozen die kunnen optreden nadat de automatische stoptijd is bereikt, waarmee de registratie eindigt.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Er loopt een loggerconfiguratie.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Er wordt een firmware-update uitgevoerd.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Even geduld: %1 is nog niet klaar.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verificatie mislukt, logger: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Het wachtwoord is langer dan 16 bytes.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>Het meetinterval is 0: stel het in voordat u de logger configureert.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>De automatische starttijd is verstreken.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>De automatische stoptijd is verstreken.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Logger configureren: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Logger wordt geverifieerd: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Het loggersjabloon kon niet worden geschreven: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Het loggersjabloon kon niet naar de logger worden geschreven: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>De klokopdracht kon niet naar de logger worden geschreven: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Bestand niet geopend: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>geen gegevensbestand van een bekende logger</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Deze basismap bestaat niet: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 is niet geschreven: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>De rapporttabel bevat geen rijen van deze logger.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Bestand opslaan als...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstbestanden (*.txt);;Excel-bestanden (*.csv);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafiek naar klembord kopiëren.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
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
        <translation>Het einde van het rapport moet na het begin liggen: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>De grafiek toont geen meting van deze registratie.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>De registratie kon niet opnieuw worden gelezen: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Het eigen volume van een logger wordt niet beschreven: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>Het bereik is langer dan de registratie van: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>De tekst blijft bij %1 tot hij wordt opgeslagen.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>De nieuwste firmware kon niet van de updateserver worden gehaald.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - niet vastgelegd in de audittrail</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Kalibratie niet geschreven: de logger is gewijzigd terwijl zijn kalibratie werd opgehaald.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Gebruiker: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Wachtwoord onjuist, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Wachttijd tot uitloggen wijzigen: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Doelmap back-up</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Back-up voltooid.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gelukt</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Back-up mislukt.
Fout</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pad voor terugzetten</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Terugzetten mislukt.
Fout</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Terugzetten voltooid.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gelukt
Start het programma opnieuw...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Herbeoordeling: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestopt, gereed voor herstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>In startvertraging</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Bewaakt</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (bestand)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>De ingelogde gebruiker heeft geen rechten voor deze actie.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configuratie mislukt, logger: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Configuratie mislukt: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>De website van de fabrikant is niet bereikbaar. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Er wordt niets naar de logger geschreven.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>Het configuratietabblad toont %1 niet: er is niets geschreven.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Een alarmvertraging of -totaal van %1 kan bij het meetinterval %2 niet worden bewaard: voer een kortere in. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Een alarmvertraging of -totaal van %1 is langer dan de logger bij het meetinterval %2 bewaart (hoogstens %3). Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>De startvertraging van %1 is langer dan het veld kan bevatten: voer een kortere in. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 bevat geen http- of https-adres.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>Het adres van de startpagina is niet gebruikt: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>De instellingen zijn niet gelezen; het programma gebruikt de standaardinstellingen: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 ligt in de gebruikersmap %2, waarin alleen het gebruikersbeheer schrijft.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 leidt via een koppeling naar de gebruikersmap %2, waarin alleen het gebruikersbeheer schrijft.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 kan niet worden gebruikt: de koppelingen ervan vormen een lus of een keten die te lang is om te volgen.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 kan niet worden gebruikt: de koppeling %2 onderweg kan niet worden gelezen.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - de metingen behouden hun opgenomen meetinterval</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 ligt in geen enkele map voor bestanden: kies de basismap in de voorkeuren.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>De instellingen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Kan %1 niet schrijven: de map %2 onderweg is een koppeling, geen map</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Het profiel %1 staat niet meer in de instellingen: het is in een ander venster verwijderd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 is niet geschreven: alleen een naam die eindigt op .vxl, .txt, .csv of .pdf wordt opgeslagen.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>alleen een gegevensbestand van een logger dat eindigt op .vxl wordt geopend</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Kalibratiedatums van %1 niet van de server ontvangen: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Kalibratiedatums van %1 niet uit het antwoord van de server overgenomen: de logger is niet geconfigureerd.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Kalibratiedatums van %1 niet naar de server verzonden: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale wachtwoordlengte: 16 tekens</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>het is een benoemde pipe (FIFO), geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>het is een koppeling, geen bestand</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; het nieuwe bestand staat er toch, al heeft de schijf het niet bevestigd</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>het bestaande bestand bevat een andere registratie, die behouden blijft</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 ernaast kan van een andere logger zijn en blijft behouden</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>het bestaande bestand kan van een andere logger zijn en blijft behouden</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Het vergrendelingsbestand %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Het teruggelezen bestand wijkt af van wat is geschreven.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op het apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Verouderde bestandsverwijzing</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Geen vergrendelingen beschikbaar</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Apparaat of adres bestaat niet</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Apparaat bestaat niet</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Apparaat of bron is bezet</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Geheugen gebruikt:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Kan de map %1 niet maken.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Kan de map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Kan %1 niet vergrendelen.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Kan %1 niet vergrendelen: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
</TS>
