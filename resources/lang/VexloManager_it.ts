<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome dell&apos;azienda</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome dell&apos;applicazione</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Preferenze pagina per pagina, con profili e file di scambio delle impostazioni; pulsanti modello per la configurazione in serie, protetti da una password amministratore con hash; finestra «Informazioni».&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Registratori q4Mu e Q5: lettura, decodifica, file di dati e scheda di configurazione.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Registratori q4Lcd: configurazione, password e impostazioni del display, scrittura e verifica.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Amministrazione utenti con password con hash e audit trail.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Finestra principale, albero dei registratori, pannello di stato e salvataggio automatico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>dagli sviluppatori di VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>Il registratore è stato rimosso.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Questa voce è un documento, non un registratore collegato.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>L&apos;intestazione riletta non corrisponde.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>Il PDF del registratore non corrisponde.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>L&apos;orologio del registratore non è stato impostato.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>È in corso una configurazione del registratore.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Questo programma non può configurare questo registratore.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Impossibile scrivere nel registratore.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Il file di memoria del registratore non c&apos;è più.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Per questo registratore non è possibile creare alcun modello PDF interno.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>Il registratore contiene &quot;%1&quot; invece del &quot;%2&quot; richiesto.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Impossibile registrare il ciclo prima di scrivere il registratore: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Non è stato inviato nulla al registratore: non è stato possibile leggerne lo stato, oppure è cambiato nel frattempo.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Il server ha inviato più di %1 byte: il trasferimento è stato interrotto.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Il server non ha inviato nulla per %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Il server non ha completato la risposta entro %1 s: il trasferimento è stato interrotto.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>La risposta del server si è interrotta dopo %1 byte.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Nulla da scrivere in %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Nessuna impostazione o nessun nome di file indicato.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Non ci sono impostazioni da esportare.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Il file non è un file di impostazioni.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Il file non contiene impostazioni.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Impossibile scrivere le impostazioni in %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Nessuna impostazione si chiama %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Nessuna cartella impostata per i file di taratura.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Impossibile scrivere il file di taratura: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>Non è un file di taratura: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Il file di taratura %1 è rifiutato: %2 non è un numero finito</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Il file non indica alcuna versione del programma (Settings/appVersion): non contiene impostazioni lette da questo programma.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Il file contiene %1 profili; il programma ne conserva al massimo %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Il file non contiene alcuna impostazione letta da questo programma.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Le impostazioni importate occuperebbero %1 KB, più dei %2 KB che il file di impostazioni può contenere.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Non acquisite, valore di tipo errato; i loro valori attuali vengono mantenuti: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>Non sono impostazioni di questo programma, tralasciate: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Assenti nel file, i loro valori attuali vengono mantenuti: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Le impostazioni contengono %1 profili; il programma conserva i primi %2, e il prossimo salvataggio delle impostazioni conserverà solo quelli.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Il file di impostazioni %1 è stato troncato; non vi viene scritto nulla finché le impostazioni non sono salvate per intero.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo di registratore:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuovo file firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nuova versione firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aggiornamento firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Impossibile leggere la versione del firmware da questo file.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Server degli aggiornamenti non raggiungibile: nessuna risposta (rete bloccata?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Aggiornamento non riuscito: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Le impostazioni del registratore sono conservate in %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>la finestra è stata chiusa durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attesa del riavvio del registratore...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>il registratore non si è riavviato per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparazione aggiornamento firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>il registratore non è tornato disponibile per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>il registratore non si è riavviato dopo il trasferimento.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>questo registratore non accetta aggiornamenti del firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>il registratore non è collegato.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>impossibile leggere la versione del firmware dal file.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>impossibile salvare le impostazioni del registratore in %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Trasferisci firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Riavvia registratore</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>il registratore è stato scollegato.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>impossibile scrivere la richiesta di aggiornamento nel registratore.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Trasferimento firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>impossibile convertire il file HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>impossibile impostare l&apos;orologio del registratore.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>impossibile scrivere il firmware nel registratore.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>il registratore non è tornato disponibile dopo il trasferimento.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Riconfigurazione del registratore...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>impossibile caricare le impostazioni salvate.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>non c&apos;è una finestra principale da cui scrivere la configurazione.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>impossibile riscrivere la configurazione nel registratore.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aggiornamento completato...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Connessione al server degli aggiornamenti...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Nessun firmware online per questo dispositivo / revisione</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Server degli aggiornamenti non raggiungibile: nessun accesso alla rete o blocco da firewall/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Server OK, ultimo firmware: %1 - download in corso...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Server degli aggiornamenti bloccato: risposta inattesa (proxy aziendale o captive portal?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Firmware scaricato: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>la finestra principale non ha mostrato le impostazioni ripristinate.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>un altro registratore è diventato quello attuale prima che le impostazioni fossero riscritte.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Questo file firmware è per un&apos;altra famiglia di registratori.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Il file firmware non può essere cambiato mentre l&apos;aggiornamento è in corso.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>il registratore è tornato con il firmware %1, non %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Il file firmware è cambiato dopo essere stato scelto: ora contiene %1, non %2.</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Assicurarsi di scegliere il fuso orario locale corretto.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Per cambiare il fuso orario, aprire le «Preferenze»</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N. misure</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Avvio / arresto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opzioni LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostra allarmi</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterna temp./umid.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Umid. grande / temp. piccola</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostra temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Intervalli PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Imposta max / min</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>Il registratore contiene il massimo %1 e il minimo %2, che il campo del sensore da %3 a %4 non contiene come intervallo: le caselle mostrano l&apos;intervallo che OK scrive.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>Il registratore in %1 non è più quello letto.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>Il registratore non ha dato alcuna lettura in tempo reale in %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Questa famiglia di registratori non ha file di dati.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Questa famiglia di registratori non ha PDF interno.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Questa famiglia di registratori non può essere configurata.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Questa famiglia di registratori non accetta comandi.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Questo registratore non accetta aggiornamenti del firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Il file %1 del registratore non c&apos;è più.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Il file %1 del registratore non contiene il firmware che vi è stato scritto.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>L&apos;immagine del firmware è un&apos;immagine %1; questo registratore richiede l&apos;immagine %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>L&apos;immagine del firmware occupa %1 byte; l&apos;immagine %2 richiesta da questo registratore ne occupa %3.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 non è un file firmware «.hex».</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Impossibile aprire il file firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Impossibile aprire l&apos;immagine del firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>La somma di controllo a 0x%1 dell&apos;immagine del firmware non corrisponde ai suoi byte.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>L&apos;immagine del firmware non riporta alcuna versione: il suo numero di versione principale è 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>Il registratore non offre alcun file «.TXT» accanto a %1 per ricevere il firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>La riga %1 del file firmware non è un record Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>La somma di controllo del record alla riga %1 del file firmware non è corretta.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Il file firmware non termina con il record di fine «:00000001FF».</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Impossibile aprire il modello del registratore %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Il modello del registratore è troppo grande per la tabella dei campi del registratore.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>Nel modello del registratore manca il campo %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>Nel modello del registratore manca il campo %1 a %2.</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Il campo %1 del modello del registratore non ha larghezza.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>curva di misura</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>seconda curva di misura</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>istogramma</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>segnalibro</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>linea di allarme %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>L&apos;immagine firmware %1 esiste già ed è diversa dall&apos;immagine di %2: non è stata sostituita. Spostarla o rimuoverla, quindi scegliere di nuovo il file HEX.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Il file firmware non contiene firmware per questo registratore: i suoi record non raggiungono l&apos;inizio del codice a 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Il file firmware non contiene firmware per questo registratore: i suoi record non raggiungono il blocco di versione a 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Il file firmware non riporta una propria somma di controllo: i suoi record non raggiungono 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>L&apos;immagine del firmware non riporta alcuna versione: il suo blocco di versione è cancellato.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>L&apos;immagine del firmware non contiene firmware: la sua area di codice è cancellata.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Questo file firmware è per un&apos;altra famiglia di registratori.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Il nome del file firmware non indica a quale famiglia di registratori è destinato, e un&apos;immagine %1 non si distingue dai suoi byte da quella di un&apos;altra famiglia. Si accetta solo un file denominato come il produttore denomina le sue immagini, che inizi con %2.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>Il registratore su questo volume non è quello che è stato letto: la sua famiglia, il modello o il numero di serie sono cambiati da allora. Non è stato scritto nulla su di esso: ricollegarlo per leggerlo.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Impossibile scrivere l&apos;immagine del firmware %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>File di taratura non trovato sul server.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Impossibile caricare il file di taratura dal server.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informazioni di aggiornamento non trovate sul server:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Questa applicazione è aggiornata: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Forza aggiornamento</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>È disponibile questa nuova versione: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Installare questo aggiornamento?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Ricarica registratore: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Registratore non letto: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Il file di taratura non è quello richiesto: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>File salvati correttamente:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>L&apos;amministrazione utenti non è stata modificata: impossibile scrivere l&apos;audit trail.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Questa cartella base non esiste: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 non è stato scritto.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Impossibile leggere il file di impostazioni %1; il programma usa le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Impossibile metterlo da parte: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Il suo contenuto è stato conservato come %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>L&apos;amministrazione utenti resta attiva con il file utenti %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Il file di impostazioni %1 non è stato trovato; il programma usa le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>È stato troncato nel nome della cartella di amministrazione utenti, di cui resta &quot;%1&quot;: l&apos;amministrazione utenti resta attiva e nessuno può accedere finché il file di impostazioni non nomina di nuovo quella cartella.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Non ancora registrato nell&apos;audit trail: %1</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Ripetere la nuova password</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Registratore / file protetto da password.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totale misure:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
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
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>N. viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tempo entro spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>File creato il:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>N. serie sensore:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Umidità massima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Umidità minima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Umidità media:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Ora leg.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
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
        <translation>Campo temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interv. campion.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Param. non impostato</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Avvio progr.:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arresto progr.:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifiche &amp; configurazione</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Questo q4Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato provato nella camera climatica di Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Monouso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./umid.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. est.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso temp. int.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Trattamento termico Vexlo  File creato:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapporto qualità                File creato il:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Dichiarazione di accuratezza: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Lo strumento di riferimento utilizzato è riferibile al National Institute of Standards and Technology. Dispositivo:</translation>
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
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Ritardo di avvio in corso</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. misure raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Umid.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuori spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurato da:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurato il:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Ora/data (gg/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N. letture</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viaggio conf.:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto le soglie)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Lcd ha un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>File creato da:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Nessun canale di questo registratore è visualizzato: il rapporto non avrebbe pagine.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Questo q4Lcd ha un&apos;accuratezza di ±2,0%RH da 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Lcd ha un&apos;accuratezza di ±0,2°C da -40°C a +80°C e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Questo q4Lcd ha un&apos;accuratezza di ±0,3°C da -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Questo q4Lcd ha un&apos;accuratezza di ±0,3°C da -40°C a +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Umidità %UR</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso T/umid. int.</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Mu, con un&apos;accuratezza tip. in temperatura di +/-0,2°C da -40°C a +80°C (da -40°F a +176°F), un tempo di risposta (T63%) di 2 s e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Mu ha un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Questo q4Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo q4Lcd, con un&apos;accuratezza tip. in umidità relativa di 1,8 %RH da 0 a 100%RH, un tempo di risposta (T63%) di 4 s e una risoluzione di 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registratore multiuso</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stato allarmi/statistiche</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Questo jCase, con un&apos;accuratezza di +/-0,5°C da -40°C a -10°C, +/-0,3°C da -10°C a 80°C (+/-0,9°F da -40°F a 14°F, +/-0,6°F da 14°F a 176°F) e una risoluzione di 0,01°C (°F), è stato tarato in temperatura nella camera di taratura di Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    N. serie      Codice prodotto        Descrizione</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Nessuno dei registratori selezionati è un q4LcdMu leggibile.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Il primo registratore selezionato non mostra né temperatura né umidità: il rapporto non avrebbe pagine.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>le registrazioni sono troppo distanti per un unico asse dei tempi</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>l&apos;intervallo di campionamento del primo registratore è 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>nessun registratore ha un&apos;ora di avvio</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>I registratori selezionati non hanno un asse dei tempi comune: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Impossibile avviare il documento PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inizio ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fine ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durata ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N. registratori:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Massimo:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Minimo:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punti alti &amp; bassi</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punti caldi &amp; freddi</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Set di dati:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Lo strumento di riferimento utilizzato è riferibile al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Campo umid.:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Questo q4Lcd, con un&apos;accuratezza di +/-0,2°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Lcd, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Questo q4Mu, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F), è stato tarato nella camera di taratura di Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4HT, con un&apos;accuratezza di +/-0,2°C da -40°C a +125°C (da -40°F a +257°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Questo q4MuH, con un&apos;accuratezza tip. in umidità relativa di 1,8 %RH da 0 a 100%RH, un tempo di risposta (T63%) di 4 s e una risoluzione di 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Questo q4Mu, con un&apos;accuratezza di +/-0,3°C da -40°C a +80°C (+/-0,6°F da -40°F a +176°F) e una risoluzione di 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Nessun registratore %1 per cui creare un modello di rapporto.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>La libreria PDF non ha potuto avviare il modello di rapporto.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 «%2» contiene «%3», che il registratore scambierebbe per uno dei suoi campi del rapporto. Modificare il testo e configurare di nuovo.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>La libreria PDF non ha potuto scrivere il modello di rapporto.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Il modello di rapporto occupa %1 byte; il registratore può indirizzarne solo %2.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>le sue curve</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>il suo istogramma</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>i suoi segni dei segnalibri</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>le sue linee di soglia</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Il modello di rapporto non contiene %1 dove il registratore lo cerca.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Impossibile scrivere il modello di rapporto in %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Nessun registratore della selezione ha letture.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>I registratori non hanno un asse dei tempi comune.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Esterno:</translation>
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
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Umidità interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luce interna (lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura esterna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Umidità (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luce (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attesa n. di serie (codice a barre)</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Arresto %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>ERRORE...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Versione firmware: ERRORE </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Doppio controllo: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Doppio controllo: ERRORE</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Dati insufficienti</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leggi sensore</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Questo registratore non è configurato!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERRORE temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERRORE umidità = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data e ora del registratore=%1
errate: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Verifica versione</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Verifica versione: ERRORE</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Errore tipo di registratore. Modello=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Carica modello: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>ERRORE: il modello di produzione non indica alcuna password</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Leggi le impostazioni di regolazione della taratura dal server</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERRORE: file di taratura non trovato...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Leggi date di taratura</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configura registratore</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doppio controllo...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Spegni registratore</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Il registro di produzione non ha un&apos;applicazione attraverso cui scrivere.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>La riga del registro di produzione non è stata scritta: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Non ancora scritto nel registro di produzione, un altro programma lo trattiene: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Le righe del registro di produzione trattenuto da un altro programma non sono state conservate per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>La riga del registro di produzione trattenuto da un altro programma non è ancora conservata per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Le righe del registro di produzione trattenuto da un altro programma sono ora conservate per il prossimo avvio.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Il rapporto PDF non è stato scritto.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 non è stato scritto.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Produzione disattivata prima della fine del ciclo</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Altro registratore collegato prima della fine del ciclo</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Registratore rimosso prima della fine del ciclo</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Registratore non del modello di produzione</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Modello non caricato</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Taratura non scritta</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Registratore non spento</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Registratore non fermato</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Orologio del registratore non letto</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Nessun numero di serie di produzione da assegnare al registratore</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Il numero di serie di produzione %1 non entra nel campo del numero di serie del registratore</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>Il limite di produzione &quot;%1&quot; non è un numero.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Programma chiuso prima della fine del ciclo</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Il numero di serie di produzione %1 è già stato dato a un altro registratore</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Il numero di serie di produzione %1 non è stato verificato nel registro di produzione: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Modello non del tipo del registratore</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Il modello di produzione non fornisce alcuna password</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>File di taratura non trovato</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>Il registratore non è quello corrente della finestra</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Impossibile memorizzare il numero di serie di produzione %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Impossibile memorizzare il numero di descrizione successivo</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Registratore non configurato</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Il numero di descrizione di produzione %1 è già stato dato a un altro registratore</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 non è una cartella in cui si possano conservare i numeri di serie e i numeri dati</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Il registro di produzione non può ricevere la riga di questa operazione, quindi nel logger non viene scritto nulla: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>La cartella di produzione %1 non è stata trovata.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>La cartella di produzione %1 non è più la cartella con cui è iniziata questa operazione, come accade quando la cartella di rete in cui si trova non è più montata.</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Cartella base</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crea sottocartella per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (aaaammgg)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nome file dopo il separatore &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ora dell&apos;Est - Ontario &amp;amp; Québec - gran parte delle località&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Ora attuale nella località indicata:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separatore CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimale Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energia di attivazione MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Ritardo pulsante avvio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Suono attivo</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Disattiva aggiornamento auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al rilevamento del registratore</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Mostra scheda</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Aggiungi data e ora al nome del file.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip pulsante</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip allarme</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Colore / spessore / temi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Allarme molto alto</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Allarme alto</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Allarme molto basso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Adatta zoom allo schermo</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra titolo</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostra tabella statistiche</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostra legende</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numero di serie (multi-link)</translation>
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
        <translation>Stile linee</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stile pieno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opzioni dati:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Aggiungi specifiche</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Aggiungi allarmi</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Aggiungi statistiche</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Aggiungi dati</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Senza colori</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Testo colorato</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Sfondo colorato</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link: sincr. su data e ora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link: sincr. dalla prima misura</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Arrotonda ora in selezione multipla</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Colore / spessore PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Intervalli X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Intervallo manuale</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Intervallo dal grafico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inizio X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fine X</translation>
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
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max (%UR)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min (%UR)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opzioni PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Aggiungi i dati al PDF creato da questa applicazione</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Aggiungi MKT al rapporto a selezione multipla</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Aggiungi tabella legenda</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Riempi le tracce a selezione multipla nel grafico</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Apri il PDF dopo la creazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modalità dati grezzi</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T int.=regolata / T est.=grezza</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forza LCD acceso</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Taratura as found (file di taratura salvato nella cartella dei dati del registratore)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Disattiva il controllo di integrità della taratura (accetta comunque)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Il controllo di integrità viene ancora eseguito e segnalato, ma non blocca più la creazione di PDF/ini né la scrittura nel registratore</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Cartella impostazioni utente / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Cartella remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Indirizzo server CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Utente FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Password FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifica profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>File modello:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura esterna</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Ora attuale nella località indicata: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Ora legale in vigore</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella base</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Cartella di taratura</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Cartella utente / admin</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Impossibile scrivere i profili in %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 non contiene alcun elenco di profili; i profili vengono mantenuti.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Impostazioni esportate correttamente.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Esportazione delle impostazioni non riuscita.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Con l&apos;amministrazione utenti attiva, solo un amministratore può importare impostazioni.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Importazione delle impostazioni non riuscita.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Impostazioni importate correttamente.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>L&apos;energia di attivazione è un numero in kJ/mol da %1 a %2: &quot;%3&quot; non è stato accettato.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 contiene %2 profili; il programma ne conserva al massimo %3. I profili attuali vengono mantenuti.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>I profili di %1 occuperebbero %2 KB di impostazioni, più dei %3 KB che il file di impostazioni può contenere. I profili attuali vengono mantenuti.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specifiche &amp; configurazione</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Allarmi (tempo sopra / sotto le soglie)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Riepilogo / Statistiche</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>T. interna °C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>T. interna °F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>T. esterna °C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>T. esterna °F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>T. ambiente °C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>T. ambiente °F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>UR interna %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interni</translation>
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
        <translation>Param. non impostato</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>N. viaggio:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viaggi rimanenti:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiplo:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unità temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Campo temp.:</translation>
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
        <translation>Unità umid.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Campo umid.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unità lux:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Campo luce:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totale misure:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interv. campion.:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Ritardo di avvio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Avvio progr.:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Arresto progr.:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durata registrazione:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Allarme molto alto:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Allarme alto:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Allarme basso:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima di allarme molto alto:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima di allarme alto:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima di allarme basso:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Ritardo consecutivo prima di allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Ritardo totale prima di allarme molto alto:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Ritardo totale prima di allarme alto:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Ritardo totale prima di allarme basso:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Ritardo totale prima di allarme molto basso:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuori specifica molto alto:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuori specifica alto:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuori specifica basso:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuori specifica molto basso:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura massima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinetica media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Segnalibri attivi:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Avviato da:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Timer di avvio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrestato da:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>N. misure raggiunto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Timer di arresto</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Ritardo di avvio in corso</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durata viaggio:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tempo entro le specifiche:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Scaricato il:</translation>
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
        <translation>N. serie sensore:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contatore:</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Template #</source>
        <translation>Modello n.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modello n. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>La cartella di amministrazione utenti %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Impossibile scrivere il file %1: nessun servizio file.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Il file utenti è stato ripristinato; riavviare l&apos;applicazione prima di modificare gli utenti.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Impossibile scrivere il file utenti %1: nessun codificatore.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Impossibile scrivere il file utenti %1: non è stato possibile cifrare un campo.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file utenti %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Impossibile leggere il file utenti %1: nessun codificatore.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Impossibile scrivere l&apos;audit trail: nessun servizio file.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>La cartella di backup %1 non esiste.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Impossibile sostituire il file %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>La cartella %1 non contiene alcun backup.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>Il backup in %1 non ha un check.txt valido.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>Il backup in %1 non corrisponde al suo check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Il file utenti %1 non contiene alcun utente che possa accedere. Ripristinarlo da un backup.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Solo un amministratore può farlo.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve avere almeno 6 caratteri, di cui almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Utente inesistente.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>La nuova password deve essere diversa da quella attuale e dalla precedente.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>Impossibile rimuovere l&apos;amministratore predefinito.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>Impossibile rimuovere l&apos;utente connesso.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Il file utenti %1 è danneggiato. Ripristinare un backup: copiare «ua.bin» dalla cartella di backup in %2 come «.ua.bin».</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Nessun backup eseguito: la cartella %1 non contiene né file utenti né audit trail.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Nessun ripristino eseguito: impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Nessun ripristino eseguito: %1 non inizia con la sua copia %2 presente nel backup. Un file di audit trail non viene mai sovrascritto né accorciato; confrontare i due file.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>Impossibile disattivare l&apos;amministratore predefinito.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>Impossibile disattivare l&apos;utente connesso.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Un backup non può essere scritto nella cartella di amministrazione utenti %1 né in una cartella al suo interno. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Questo nome utente non può essere conservato: %1
Un nome che contiene &quot;New User&quot; è riservato a un utente in fase di creazione.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Non è stato salvato nulla: la cartella %1 contiene file di gestione utenti che non farebbero parte di questo backup (%2). Scegliere una cartella vuota.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>Il backup in %1 non può essere ripristinato: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Non è stato salvato nulla: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Non è stato salvato nulla: il backup richiede %1 byte e %2 ha %3 byte liberi.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Non è stato ripristinato nulla: il ripristino richiede %1 byte e %2 ha %3 byte liberi.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Il file utenti %1 è in corso di modifica da parte di un altro programma; non è stato salvato nulla. Riprovare.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>L&apos;utente %1 è stato modificato nel frattempo in un&apos;altra finestra o su un altro computer, e non è stato salvato nulla. L&apos;elenco mostra ora il file utenti così com&apos;è: ripetere la modifica se è ancora necessaria.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Non è stato salvato nulla: %1 è un collegamento o non è un file. Rimuoverlo o scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Nessun ripristino eseguito: %1 è un collegamento, non un file.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Nessun ripristino eseguito: il file utenti %1 nel backup non può essere letto da questo programma, e dopo il ripristino nessuno potrebbe accedere.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Nessun ripristino eseguito: il file utenti %1 nel backup non contiene alcun utente che possa accedere.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Il file utenti %1 non può essere modificato; non è stato salvato nulla. Il suo file di blocco %2 non è utilizzabile: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Il file utenti %1 è un collegamento a %2, che non si trova. Nessuno può accedere finché non è di nuovo presente.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>L&apos;audit trail non può ricevere la riga di questa operazione, quindi nel logger non viene scritto nulla: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>L&apos;account di %1 è disattivato o scaduto: la password non è stata modificata.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Impossibile scrivere l&apos;audit trail: il file utenti %1 non è nella sua cartella, come accade quando la cartella di rete che lo contiene non è più montata.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nuova password.
Inserire la vecchia password e due volte quella nuova.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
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
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>User Admin Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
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
        <translation>Scrittura della taratura rifiutata: il punto %1 della tabella è fuori intervallo</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Scrittura della taratura rifiutata: %1 non è un numero finito</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Scrittura della taratura rifiutata: la taratura non contiene coefficienti per questo registratore</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Il file di memoria %1 non è più sul registratore.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nessuna cartella del registratore nota per il file di comando.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Impossibile leggere l&apos;orologio del registratore.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>L&apos;orologio del registratore è sfasato di oltre 2 secondi.</translation>
    </message>
</context>
<context>
    <name>Cq4Lcd</name>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>La registrazione contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Il file di dati %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Il file di dati %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La registrazione non ha un intervallo di campionamento.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio più disponibile.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Nessun file di memoria q4Lcd sul volume %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Nessun volume q4Lcd montato.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Il file di memoria %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Il file di memoria %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La password supera i 16 byte.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 non è un file di dati q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;intestazione del registratore non è stata riletta.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La password supera i 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>La registrazione contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Impossibile scrivere il file di dati.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Il file di dati %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Il file di dati %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La registrazione non ha un intervallo di campionamento.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>pagina 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Nessun viaggio più disponibile.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Nessun volume q4LcdMu montato.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Il file di memoria %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Il file di memoria %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Nessun PDF del registratore appartiene a %1.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;intestazione del registratore non è stata riletta.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>L&apos;intestazione riletta differisce al byte %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Il file di memoria %1 non è più sul registratore.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nessuna cartella del registratore nota per il file di comando.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>Il registratore di %1 non è più collegato.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>L&apos;intestazione del registratore non è stata riletta.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>L&apos;intestazione riletta differisce al byte %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 non è un file di dati q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La password supera i 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>La registrazione contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Il file di dati %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Il file di dati %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>La registrazione non ha un intervallo di campionamento.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuovo file...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>pagina 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>Il PDF del registratore differisce dal modello scritto su di esso.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. scarica</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Nessun volume q4Mu montato.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Il file di memoria %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Il file di memoria %1 contiene meno misure di quante ne indichi l&apos;intestazione.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>La cartella dei comandi %1 del registratore non esiste.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Nessun volume del registratore noto per il file di comando.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Nuovo file uTote...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 non è un file di dati uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La password supera i 16 byte.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>La registrazione contiene meno misure di quante ne indichi il suo blocco.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Impossibile scrivere il file di dati.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Il file di dati %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Il file di dati %1 contiene meno misure di quante ne indichi il suo blocco.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Nessun file di memoria uTote su un volume montato.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Il file di memoria %1 è troppo corto.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Il file di memoria %1 contiene meno misure di quante ne indichi il suo blocco.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Il file di memoria %1 non è più sul registratore.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Il blocco scritto in %1 non si rilegge.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Il file di dati %1 è danneggiato: il numero di misure non corrisponde alle sue misure.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Un file di dati conserva al massimo %1 annotazioni.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Solo numeri interi: i decimali non vengono accettati.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Impossibile leggere %1: è un collegamento.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Impossibile leggere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Impossibile leggere %1: contiene %2 byte, più dei %3 byte che un file di questo tipo può contenere.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Impossibile leggere %1: è terminato dopo %2 dei suoi %3 byte.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Impossibile aprire %1: è un collegamento</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Impossibile aprire %1: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Impossibile scrivere %1 sul disco: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Impossibile chiudere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Impossibile scrivere %1: un altro programma lo trattiene da più di %2 secondi.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Impossibile scrivere %1: sono stati scritti solo %2 di %3 byte.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Il file di memoria %1 non è più sul registratore.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>L&apos;intestazione scritta in %1 non si rilegge.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Nessun PDF del registratore appartiene a %1.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Il file di memoria %1 non è più sul registratore.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>Il PDF scritto in %1 non si rilegge.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>File che il salvataggio automatico non ha potuto scrivere, elencati in %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapporto qualità</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificato di taratura</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aggiorna date di taratura</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaggio attuale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viaggi max (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di taratura:</translation>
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
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prossima taratura:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset umid.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N. reset</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configurazione / allarmi</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Umid. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. est.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Avvio manuale con ritardo</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;g&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Avvio auto su temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclico</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>con ritardo</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Pulsante arresto attivo</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Riavvio manuale attivo</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED su richiesta</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD sempre acceso</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Dichiarazione di accuratezza</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL attivo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Reset manuale allarmi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Aggiungi / modifica testo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Rivalutazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Salva e aggiorna dati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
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
        <translation>Senza conferma</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utente / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La password deve avere almeno 6 caratteri, di cui almeno 1 cifra e 1 lettera maiuscola.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Ripeti password:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Matricola (1-99):</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Scadenza account:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Scadenza password (giorni):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Livello di accesso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Attivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Scaduta la password, l&apos;account può essere sbloccato da:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Timeout prima della disconnessione (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Aggiungi messaggio all&apos;audit trail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produzione in serie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Cartella di produzione</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lettore codici a barre attivo</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arresta registratore</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Salva VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Salva TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Salva PDF del registratore</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Salva JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Verifica versione firm.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N. misure min</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Verifica n. reset</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leggi sensore (min/max, T/U)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Verifica data e ora &lt;60s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Spegni il registratore</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Cancella taratura</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Taratura dal server</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. n. descr.</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posizione tar.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doppio controllo</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Verifica cronologia</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configura il registratore</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Regolaz. attiva</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punti di taratura (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Canc.</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Leggi, scrivi &amp; configura</translation>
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
        <translation>N. punti:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informazioni di taratura</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapporto PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Avvia la taratura</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizza tracce di riferimento e del registratore</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Prima taratura</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>As found</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>As left</translation>
    </message>
    <message>
        <source>Log.Path:</source>
        <translation>Cartella reg.:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>File rif. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>File rif. U:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Cartella PDF:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>Grado pol.</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Grado della regressione polinomiale (n. punti - 1 = interpolazione esatta)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Adatta automaticamente ogni registratore con il grado che dà la LOOCV più bassa (il valore del campo resta come riserva)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Confronta i gradi polinomiali sui dati di taratura attuali</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verif.</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Verifica senza avvisi la taratura di ogni registratore dell&apos;elenco e mostra un rapporto</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilità +/-(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pts/grado/contr.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Accur. ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Umid. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Campo valido (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Campo di taratura dichiarato (°C). Se basso &lt; alto, sostituisce il campo nominale del registratore nel controllo di copertura della verifica (limitato al campo nominale). Lasciare 0/0 per usare il campo nominale.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Limite inferiore del campo dichiarato (°C), ad es. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Limite superiore del campo dichiarato (°C), ad es. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Compila entrambi i campi con il campo nominale del registratore attuale</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Regol.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabella di correzione della camera</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posizione di riferimento</translation>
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
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Porta il registratore in modalità amministratore.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Porta il registratore in modalità utente.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Ricollegare il registratore per aggiornare i dati.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Cartella temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Cartella umid.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Cartella finale:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. ora</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Verifica aggiornamento</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crea dichiarazione</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Salva tutti i file</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N. serie:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Da config.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Dichiarazione per serie</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Dichiarazione da VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Dichiarazione per lotto</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapporto termico</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Verifica CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leggi CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Aggiorna VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registratori / file</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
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
        <translation>Modalità recupero</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Rivaluta</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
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
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Crea nuovo file q4Lcd</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Crea nuovo file q5</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Salva file Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Chiudi questo file</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Chiudi tutti i file</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programma registratore</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapporto di taratura</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Leggi date di taratura</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Crea nuovo file q4</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Attiva tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Azzera tutte le regolazioni di taratura</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Attiva tutte le prime tarature</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Azzera tutte le prime tarature</translation>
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
        <translation>Taratura dal cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Apri file di taratura</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Scheda produzione</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Esporta serie in Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Esporta serie in testo</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Esporta serie in PDF</translation>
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
        <translation>Backup utenti / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Ripristino utenti / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Attiva tutti gli as found</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Azzera tutti gli as found</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Attiva tutti gli as left</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Azzera tutti gli as left</translation>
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
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>G-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Apri file</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Il modello scelto non corrisponde al dispositivo attuale: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000g 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> per Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> per Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Pronto, scollegare il registratore: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Il registratore verrà configurato.<byte value="xd"/>Tutti i dati nella sua memoria saranno cancellati. Continuare?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Le preferenze non sono state modificate: l&apos;utente che le ha aperte non è più connesso.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>La password del registratore non è stata indicata.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Non registrato nell&apos;audit trail: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Impossibile scrivere il file di audit trail %1: questa azione non è registrata.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>l&apos;ID deve avere da 1 a 16 lettere, cifre o «-».</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Date di taratura non richieste: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Leggi date di taratura: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Date di taratura non inviate: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>File di taratura non richiesto: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Apri file di taratura</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>File di taratura (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>I nuovi coefficienti di taratura saranno trasferiti nel registratore alla prossima configurazione.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registratore di dati</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Scarica il file di taratura dal server: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Scrittura della taratura rifiutata: controllo di integrità non superato</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Scrittura della taratura rifiutata: la taratura è quella di %1, non di %2 di questo registratore</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Scrittura della taratura rifiutata: il file di taratura è stato letto per un altro tipo di modello; riaprirlo con questo registratore selezionato</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Scrivi la taratura nel registratore: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Cancella la taratura dal registratore: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>File di taratura non letto: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>File di taratura non salvato: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Apri file di taratura di riferimento</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Cartella di taratura dei registratori</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Cartella dei rapporti di taratura PDF</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Rapporto di taratura auto: arrestato!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Adatta zoom allo schermo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 non è stato scritto.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attenzione: sono state scelte opzioni di avvio che possono verificarsi dopo l&apos;ora di arresto automatico, che termina la registrazione.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>È in corso una configurazione del registratore.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>È in corso un aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Attendere: %1 non è ancora terminato.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Verifica non riuscita, registratore: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>La password supera i 16 byte.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>L&apos;intervallo di campionamento è 0: impostarlo prima di configurare il registratore.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;ora di avvio automatico è già passata.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;ora di arresto automatico è già passata.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configura registratore: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Verifica registratore: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Impossibile scrivere il modello del registratore: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Impossibile scrivere il modello nel registratore: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Impossibile scrivere il comando dell&apos;orologio nel registratore: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>File non aperto: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>non è un file di dati di un registratore noto</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Questa cartella base non esiste: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvato:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>La tabella del rapporto non contiene righe di questo registratore.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Salva file con nome...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;File di testo (*.txt);;File Excel (*.csv);;File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copia grafico negli appunti.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Cartella base</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Apri file modello</translation>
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
        <translation>La fine del rapporto deve seguire il suo inizio: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Il grafico non mostra alcuna misura di questa registrazione.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Impossibile rileggere la registrazione: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Il volume proprio di un registratore non viene scritto: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>L&apos;intervallo è più lungo della registrazione di: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Il testo resta associato a %1 finché non viene salvato.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Impossibile ottenere il firmware più recente dal server degli aggiornamenti.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - non registrato nell&apos;audit trail</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Taratura non scritta: il registratore è cambiato durante il recupero della sua taratura.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utente: %3 (n. %4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attenzione!

Password errata, riprovare...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Questo nome utente è già in uso: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Timeout modificato: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Cartella di destinazione del backup</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Backup eseguito.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Riuscito</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Backup non riuscito.
Errore</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Cartella di ripristino</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Ripristino non riuscito.
Errore</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Ripristino eseguito.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Riuscito
Riavviare l&apos;applicazione...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Rivalutazione: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrestato, pronto per il riavvio</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>Ritardo di avvio in corso</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>In monitoraggio</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>In acquisizione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (file)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>L&apos;utente connesso non ha i diritti per questa azione.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Configurazione non riuscita, registratore: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Configurazione non riuscita: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Il sito web del produttore non è raggiungibile. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Non verrà scritto nulla nel registratore.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>La scheda di configurazione non mostra %1: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Un ritardo o totale di allarme di %1 non può essere mantenuto con la frequenza di campionamento %2: inserirne uno più breve. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Un ritardo o totale di allarme di %1 è più lungo di quanto il registratore conserva con la frequenza di campionamento %2 (al massimo %3). Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Il ritardo di avvio di %1 è più lungo di quanto il campo può contenere: inserirne uno più breve. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 non contiene alcun indirizzo http o https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>L&apos;indirizzo della pagina iniziale non è stato usato: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Le impostazioni non sono state lette; il programma usa le impostazioni predefinite: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 si trova nella cartella utenti %2, in cui scrive solo l&apos;amministrazione utenti.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 porta tramite un collegamento nella cartella utenti %2, in cui scrive solo l&apos;amministrazione utenti.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>%1 non può essere usato: i suoi collegamenti formano un ciclo o una catena troppo lunga da seguire.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>%1 non può essere usato: il collegamento %2 lungo il percorso non può essere letto.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - le letture mantengono il loro intervallo di campionamento registrato</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 non si trova in alcuna cartella per i file: scegliere la cartella base nelle preferenze.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Impossibile scrivere %1: la cartella %2 lungo il percorso è un collegamento, non una cartella</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Il profilo %1 non è più nelle impostazioni: è stato rimosso in un&apos;altra finestra. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>%1 non è stato scritto: si salva solo un nome che termina con .vxl, .txt, .csv o .pdf.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>si apre solo un file di dati di un registratore che termina con .vxl</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Date di taratura di %1 non ricevute dal server: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Date di taratura di %1 non riprese dalla risposta del server: il registratore non è stato configurato.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Date di taratura di %1 non inviate al server: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Lunghezza massima della password: 16 caratteri</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>è una pipe con nome (FIFO), non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>è un collegamento, non un file</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; il nuovo file c&apos;è comunque, anche se il disco non l&apos;ha confermato</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>il file esistente contiene un&apos;altra registrazione, che viene conservata</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 accanto potrebbe essere di un altro registratore e viene conservato</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>il file esistente potrebbe essere di un altro registratore e viene conservato</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Impossibile creare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Il file riletto differisce da quanto è stato scritto.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Riferimento al file non più valido</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Nessun blocco disponibile</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo o indirizzo inesistente</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inesistente</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupati</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usata:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Impossibile bloccare %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Impossibile bloccare %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
</TS>
