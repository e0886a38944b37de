<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nazwa programu</translation>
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
&lt;p&gt;&lt;b&gt;1.26.14&lt;/b&gt; - Okno preferencji strona po stronie z profilami i plikiem wymiany ustawień; przyciski szablonów do konfiguracji seryjnej chronione zahaszowanym hasłem administratora; okno informacji o programie.&lt;br /&gt;
&lt;b&gt;1.26.13&lt;/b&gt; - Rejestratory q4Mu i Q5: odczyt, dekodowanie, pliki danych i karta konfiguracji.&lt;br /&gt;
&lt;b&gt;1.26.12&lt;/b&gt; - Rejestratory q4Lcd: konfiguracja, hasło i ustawienia wyświetlacza, zapis i weryfikacja.&lt;br /&gt;
&lt;b&gt;1.26.11&lt;/b&gt; - Administracja użytkownikami z zahaszowanymi hasłami i ścieżka audytu.&lt;br /&gt;
&lt;b&gt;1.26.10&lt;/b&gt; - Okno główne, drzewo rejestratorów, panel stanu i automatyczne zapisywanie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>by the VexloManager developers</source>
        <translation>autorstwa twórców VexloManager</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
</context>
<context>
    <name>CConfigureSequence</name>
    <message>
        <source>The logger was removed.</source>
        <translation>Rejestrator został odłączony.</translation>
    </message>
    <message>
        <source>This record is a document, not a plugged logger.</source>
        <translation>Ten wpis jest dokumentem, a nie podłączonym rejestratorem.</translation>
    </message>
    <message>
        <source>The header read back differs.</source>
        <translation>Odczytany nagłówek się różni.</translation>
    </message>
    <message>
        <source>The PDF on the logger differs.</source>
        <translation>Plik PDF w rejestratorze się różni.</translation>
    </message>
    <message>
        <source>The logger clock was not set.</source>
        <translation>Zegar rejestratora nie został ustawiony.</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Trwa konfiguracja rejestratora.</translation>
    </message>
    <message>
        <source>This logger cannot be configured by this program.</source>
        <translation>Tego rejestratora nie można skonfigurować tym programem.</translation>
    </message>
    <message>
        <source>The logger could not be written.</source>
        <translation>Nie udało się zapisać rejestratora.</translation>
    </message>
    <message>
        <source>The logger&apos;s memory file is no longer there.</source>
        <translation>Pliku pamięci rejestratora już nie ma.</translation>
    </message>
    <message>
        <source>No logger-side PDF template can be drawn for this logger.</source>
        <translation>Dla tego rejestratora nie można narysować szablonu PDF po stronie rejestratora.</translation>
    </message>
    <message>
        <source>The logger holds &quot;%1&quot; where &quot;%2&quot; was asked for.</source>
        <translation>Rejestrator zawiera „%1” zamiast żądanego „%2”.</translation>
    </message>
    <message>
        <source>The run could not be recorded before writing the logger: %1</source>
        <translation>Nie udało się odnotować przebiegu przed zapisaniem rejestratora: %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the logger: its state could not be read, or it changed meanwhile.</source>
        <translation>Nic nie zostało wysłane do rejestratora: nie można było odczytać jego stanu lub zmienił się on w międzyczasie.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Serwer odpowiedział kodem %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 bytes: the transfer was stopped.</source>
        <translation>Serwer wysłał więcej niż %1 bajtów: przesyłanie przerwano.</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 s.</source>
        <translation>Serwer nic nie wysłał przez %1 s.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1 s: the transfer was stopped.</source>
        <translation>Serwer nie zakończył odpowiedzi w ciągu %1 s: transfer został przerwany.</translation>
    </message>
    <message>
        <source>The server&apos;s answer broke off after %1 bytes.</source>
        <translation>Odpowiedź serwera urwała się po %1 bajtach.</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Nothing to write to %1</source>
        <translation>Nic do zapisania w %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No settings or no file name given.</source>
        <translation>Nie podano ustawień ani nazwy pliku.</translation>
    </message>
    <message>
        <source>There are no settings to export.</source>
        <translation>Brak ustawień do eksportu.</translation>
    </message>
    <message>
        <source>The file is not a settings file.</source>
        <translation>Plik nie jest plikiem ustawień.</translation>
    </message>
    <message>
        <source>The file holds no settings.</source>
        <translation>Plik nie zawiera ustawień.</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1.</source>
        <translation>Nie można zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>No setting is named %1.</source>
        <translation>Żadne ustawienie nie nazywa się %1.</translation>
    </message>
    <message>
        <source>No folder is set for calibration files.</source>
        <translation>Nie ustawiono folderu plików kalibracji.</translation>
    </message>
    <message>
        <source>The calibration file could not be written: %1</source>
        <translation>Nie udało się zapisać pliku kalibracji: %1</translation>
    </message>
    <message>
        <source>This is no calibration file: %1</source>
        <translation>To nie jest plik kalibracji: %1</translation>
    </message>
    <message>
        <source>The calibration file %1 is refused: %2 is not a finite number</source>
        <translation>Plik kalibracji %1 został odrzucony: %2 nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 i %2 innych</translation>
    </message>
    <message>
        <source>The file names no program version (Settings/appVersion): it holds no settings this program reads.</source>
        <translation>Plik nie podaje wersji programu (Settings/appVersion): nie zawiera ustawień odczytywanych przez ten program.</translation>
    </message>
    <message>
        <source>The file holds %1 profiles; the program keeps at most %2.</source>
        <translation>Plik zawiera profile w liczbie %1; program zachowuje co najwyżej %2.</translation>
    </message>
    <message>
        <source>The file holds no setting this program reads.</source>
        <translation>Plik nie zawiera żadnego ustawienia odczytywanego przez ten program.</translation>
    </message>
    <message>
        <source>The imported settings would take %1 KB, more than the %2 KB the settings file holds.</source>
        <translation>Importowane ustawienia zajęłyby %1 KB, więcej niż %2 KB, które mieści plik ustawień.</translation>
    </message>
    <message>
        <source>Not taken, a value of the wrong type; their values here are kept: %1.</source>
        <translation>Nie przyjęto, wartość niewłaściwego typu; ich bieżące wartości pozostają bez zmian: %1.</translation>
    </message>
    <message>
        <source>Not settings of this program, left out: %1.</source>
        <translation>To nie są ustawienia tego programu, pominięto: %1.</translation>
    </message>
    <message>
        <source>Not in the file, their values here are kept: %1.</source>
        <translation>Brak w pliku, ich bieżące wartości pozostają bez zmian: %1.</translation>
    </message>
    <message>
        <source>The settings hold %1 profiles; the program keeps the first %2, and the next save of the settings keeps only those.</source>
        <translation>Ustawienia zawierają profile w liczbie %1; program zachowuje pierwsze %2, a przy następnym zapisie ustawień zostaną zachowane tylko one.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short; nothing is written to it until the settings are saved whole.</source>
        <translation>Plik ustawień %1 został ucięty; nic nie jest do niego zapisywane, dopóki ustawienia nie zostaną zapisane w całości.</translation>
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
        <translation>Typ rejestratora:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nowy plik firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nowa wersja:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Sprawdź firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Aktualizacja firmware... %1 %2</translation>
    </message>
    <message>
        <source>The firmware version cannot be read from this file.</source>
        <translation>Nie można odczytać wersji firmware z tego pliku.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vxf)</source>
        <translation>%1 (*.hex);;%2 (*.vxf)</translation>
    </message>
    <message>
        <source>Update server not reachable: no answer (network blocked?)</source>
        <translation>Serwer aktualizacji nieosiągalny: brak odpowiedzi (sieć zablokowana?)</translation>
    </message>
    <message>
        <source>Upgrade failed: </source>
        <translation>Aktualizacja nie powiodła się: </translation>
    </message>
    <message>
        <source>The logger&apos;s settings are kept in %1</source>
        <translation>Ustawienia rejestratora zachowano w %1</translation>
    </message>
    <message>
        <source>the dialog was closed during the update.</source>
        <translation>okno zamknięto w trakcie aktualizacji.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Czekanie na ponowne uruchomienie rejestratora...</translation>
    </message>
    <message>
        <source>the logger did not restart for the upgrade.</source>
        <translation>rejestrator nie uruchomił się ponownie do aktualizacji.</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Przygotuj aktualizację firmware</translation>
    </message>
    <message>
        <source>the logger did not come back for the upgrade.</source>
        <translation>rejestrator nie powrócił do aktualizacji.</translation>
    </message>
    <message>
        <source>the logger did not restart after the upload.</source>
        <translation>rejestrator nie uruchomił się ponownie po przesłaniu.</translation>
    </message>
    <message>
        <source>this logger takes no firmware update.</source>
        <translation>ten rejestrator nie przyjmuje aktualizacji firmware.</translation>
    </message>
    <message>
        <source>the logger is not connected.</source>
        <translation>rejestrator nie jest podłączony.</translation>
    </message>
    <message>
        <source>the firmware version cannot be read from the file.</source>
        <translation>nie można odczytać wersji firmware z pliku.</translation>
    </message>
    <message>
        <source>the logger&apos;s settings could not be saved to %1.</source>
        <translation>nie udało się zapisać ustawień rejestratora w %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Prześlij firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Uruchom ponownie rejestrator</translation>
    </message>
    <message>
        <source>the logger was disconnected.</source>
        <translation>rejestrator został odłączony.</translation>
    </message>
    <message>
        <source>the upgrade request could not be written to the logger.</source>
        <translation>nie udało się zapisać żądania aktualizacji w rejestratorze.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Przesyłanie firmware...</translation>
    </message>
    <message>
        <source>the HEX file could not be converted.</source>
        <translation>nie udało się przekonwertować pliku HEX.</translation>
    </message>
    <message>
        <source>the logger&apos;s clock could not be set.</source>
        <translation>nie udało się ustawić zegara rejestratora.</translation>
    </message>
    <message>
        <source>the firmware could not be written to the logger.</source>
        <translation>nie udało się zapisać firmware w rejestratorze.</translation>
    </message>
    <message>
        <source>the logger did not come back after the upload.</source>
        <translation>rejestrator nie powrócił po przesłaniu.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Ponowna konfiguracja rejestratora...</translation>
    </message>
    <message>
        <source>the saved settings could not be loaded.</source>
        <translation>nie udało się wczytać zachowanych ustawień.</translation>
    </message>
    <message>
        <source>there is no main window to write the configuration from.</source>
        <translation>brak okna głównego, z którego można zapisać konfigurację.</translation>
    </message>
    <message>
        <source>the configuration could not be written back to the logger.</source>
        <translation>nie udało się zapisać konfiguracji z powrotem w rejestratorze.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Aktualizacja zakończona...</translation>
    </message>
    <message>
        <source>Contacting the update server...</source>
        <translation>Łączenie z serwerem aktualizacji...</translation>
    </message>
    <message>
        <source>No online firmware available for this device / revision</source>
        <translation>Brak firmware online dla tego urządzenia / tej wersji</translation>
    </message>
    <message>
        <source>Update server not reachable: no network access, or blocked by a firewall/proxy</source>
        <translation>Serwer aktualizacji nieosiągalny: brak dostępu do sieci lub blokada przez zaporę/proxy</translation>
    </message>
    <message>
        <source>Server OK, latest firmware: %1 - downloading...</source>
        <translation>Serwer OK, najnowsze firmware: %1 - pobieranie...</translation>
    </message>
    <message>
        <source>Update server blocked: unexpected reply (company proxy or captive portal?)</source>
        <translation>Serwer aktualizacji zablokowany: nieoczekiwana odpowiedź (firmowy proxy lub captive portal?)</translation>
    </message>
    <message>
        <source>Firmware downloaded: %1</source>
        <translation>Pobrano firmware: %1</translation>
    </message>
    <message>
        <source>the main window did not show the restored settings.</source>
        <translation>okno główne nie pokazało przywróconych ustawień.</translation>
    </message>
    <message>
        <source>another logger was made current before the settings were written back.</source>
        <translation>zanim ustawienia zostały zapisane z powrotem, bieżącym stał się inny rejestrator.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Ten plik oprogramowania układowego jest przeznaczony dla innej rodziny rejestratorów.</translation>
    </message>
    <message>
        <source>The firmware file cannot be changed while the update runs.</source>
        <translation>Nie można zmienić pliku oprogramowania układowego podczas aktualizacji.</translation>
    </message>
    <message>
        <source>the logger came back on firmware %1, not %2.</source>
        <translation>rejestrator powrócił z firmware %1, a nie %2.</translation>
    </message>
    <message>
        <source>The firmware file changed after it was chosen: it now holds %1, not %2.</source>
        <translation>Plik firmware zmienił się po wybraniu: zawiera teraz %1, a nie %2.</translation>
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
        <translation>Wybierz właściwą lokalną strefę czasową.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Strefę czasową zmienisz w oknie „Preferencje”</translation>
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
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Liczba pomiarów</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opcje LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Pokaż alarmy</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./wilg. naprzem.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Wilg. duża / temp. mała</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Pokaż temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Zakresy PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Ustaw maks. / min.</translation>
    </message>
    <message>
        <source>The logger holds the maximum %1 and the minimum %2, which the sensor&apos;s range %3 to %4 does not hold as a range: the boxes show the range that OK writes.</source>
        <translation>Rejestrator ma zapisane maksimum %1 i minimum %2, których zakres czujnika od %3 do %4 nie obejmuje jako zakresu: pola pokazują zakres, który zapisze OK.</translation>
    </message>
</context>
<context>
    <name>CLoggerDriver</name>
    <message>
        <source>The logger at %1 is no longer the one read.</source>
        <translation>Rejestrator w %1 nie jest już tym, który odczytano.</translation>
    </message>
    <message>
        <source>The logger gave no live readout in %1.</source>
        <translation>Rejestrator nie podał bieżącego odczytu w %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>This logger family has no data file.</source>
        <translation>Ta rodzina rejestratorów nie ma pliku danych.</translation>
    </message>
    <message>
        <source>This logger family has no logger-side PDF.</source>
        <translation>Ta rodzina rejestratorów nie ma pliku PDF po stronie rejestratora.</translation>
    </message>
    <message>
        <source>This logger family cannot be configured.</source>
        <translation>Tej rodziny rejestratorów nie można konfigurować.</translation>
    </message>
    <message>
        <source>This logger family takes no commands.</source>
        <translation>Ta rodzina rejestratorów nie przyjmuje poleceń.</translation>
    </message>
    <message>
        <source>This logger takes no firmware update.</source>
        <translation>Ten rejestrator nie przyjmuje aktualizacji firmware.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 is no longer there.</source>
        <translation>Pliku %1 rejestratora już nie ma.</translation>
    </message>
    <message>
        <source>The logger&apos;s file %1 does not hold the firmware written to it.</source>
        <translation>Plik %1 rejestratora nie zawiera zapisanego w nim firmware.</translation>
    </message>
    <message>
        <source>The firmware image is a %1 image; this logger takes the %2 image.</source>
        <translation>Obraz firmware jest obrazem %1; ten rejestrator przyjmuje obraz %2.</translation>
    </message>
    <message>
        <source>The firmware image holds %1 bytes; the %2 image this logger takes holds %3.</source>
        <translation>Obraz firmware ma %1 B; obraz %2, który przyjmuje ten rejestrator, ma %3 B.</translation>
    </message>
    <message>
        <source>%1 is no &quot;.hex&quot; firmware file.</source>
        <translation>%1 nie jest plikiem firmware „.hex”.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be opened.</source>
        <translation>Nie można otworzyć pliku firmware %1.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be opened.</source>
        <translation>Nie można otworzyć obrazu firmware %1.</translation>
    </message>
    <message>
        <source>The check sum at 0x%1 of the firmware image does not match its bytes.</source>
        <translation>Suma kontrolna pod adresem 0x%1 obrazu firmware nie zgadza się z jego bajtami.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its major number is 0.</source>
        <translation>Obraz firmware nie zawiera wersji: jego główny numer wersji to 0.</translation>
    </message>
    <message>
        <source>The logger offers no &quot;.TXT&quot; file beside %1 to take the firmware.</source>
        <translation>Rejestrator nie udostępnia obok %1 pliku „.TXT”, który mógłby przyjąć firmware.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file is no Intel HEX record.</source>
        <translation>Wiersz %1 pliku firmware nie jest rekordem Intel HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file fails its record check.</source>
        <translation>Suma kontrolna rekordu w wierszu %1 pliku firmware się nie zgadza.</translation>
    </message>
    <message>
        <source>The firmware file does not close with the end record &quot;:00000001FF&quot;.</source>
        <translation>Plik firmware nie kończy się rekordem końca „:00000001FF”.</translation>
    </message>
    <message>
        <source>Cannot open the logger template %1.</source>
        <translation>Nie można otworzyć szablonu rejestratora %1.</translation>
    </message>
    <message>
        <source>The logger template is too large for the logger&apos;s field table.</source>
        <translation>Szablon rejestratora jest za duży dla tabeli pól rejestratora.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1.</source>
        <translation>W szablonie rejestratora brak pola %1.</translation>
    </message>
    <message>
        <source>The logger template lacks the field %1 on %2.</source>
        <translation>W szablonie rejestratora brak pola %1 (%2).</translation>
    </message>
    <message>
        <source>The field %1 of the logger template has no width.</source>
        <translation>Pole %1 szablonu rejestratora nie ma szerokości.</translation>
    </message>
    <message>
        <source>sample curve</source>
        <translation>krzywa pomiarowa</translation>
    </message>
    <message>
        <source>second sample curve</source>
        <translation>druga krzywa pomiarowa</translation>
    </message>
    <message>
        <source>histogram</source>
        <translation>histogram</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>znacznik</translation>
    </message>
    <message>
        <source>alarm line %1</source>
        <translation>linia alarmu %1</translation>
    </message>
    <message>
        <source>The firmware image %1 is already there and differs from the image of %2: it was not replaced. Move or remove it, then choose the HEX file again.</source>
        <translation>Obraz oprogramowania układowego %1 już istnieje i różni się od obrazu z %2: nie został zastąpiony. Przenieś go lub usuń, a następnie ponownie wybierz plik HEX.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the start of the code at 0x%1.</source>
        <translation>Plik firmware nie zawiera oprogramowania dla tego rejestratora: jego rekordy nie sięgają początku kodu pod 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file holds no firmware for this logger: its records do not reach the version block at 0x%1.</source>
        <translation>Plik firmware nie zawiera oprogramowania dla tego rejestratora: jego rekordy nie sięgają bloku wersji pod 0x%1.</translation>
    </message>
    <message>
        <source>The firmware file carries no check sum of its own: its records do not reach 0x%1.</source>
        <translation>Plik firmware nie zawiera własnej sumy kontrolnej: jego rekordy nie sięgają 0x%1.</translation>
    </message>
    <message>
        <source>The firmware image carries no version: its version block is erased.</source>
        <translation>Obraz firmware nie zawiera wersji: jego blok wersji jest wymazany.</translation>
    </message>
    <message>
        <source>The firmware image holds no firmware: its code area is erased.</source>
        <translation>Obraz firmware nie zawiera oprogramowania: jego obszar kodu jest wymazany.</translation>
    </message>
    <message>
        <source>This firmware file is for another logger family.</source>
        <translation>Ten plik oprogramowania układowego jest przeznaczony dla innej rodziny rejestratorów.</translation>
    </message>
    <message>
        <source>The name of the firmware file does not say which logger family it is for, and a %1 image cannot be told from another family&apos;s by its bytes. Only a file named as the maker names its images, beginning with %2, is taken.</source>
        <translation>Nazwa pliku firmware nie mówi, dla jakiej rodziny rejestratorów jest przeznaczony, a obrazu %1 nie da się po bajtach odróżnić od obrazu innej rodziny. Przyjmowany jest tylko plik nazwany tak, jak producent nazywa swoje obrazy, zaczynający się od %2.</translation>
    </message>
    <message>
        <source>The logger on this volume is not the one that was read: its family, model or serial changed since. Nothing was written to it: plug it in again to read it.</source>
        <translation>Rejestrator na tym woluminie nie jest tym, który został odczytany: od tego czasu zmieniła się jego rodzina, model lub numer seryjny. Nic nie zostało na nim zapisane: podłącz go ponownie, aby go odczytać.</translation>
    </message>
    <message>
        <source>The firmware image %1 cannot be written: %2</source>
        <translation>Nie można zapisać obrazu firmware %1: %2</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Nie znaleziono pliku kalibracji na serwerze.</translation>
    </message>
    <message>
        <source>Calibration file could not be loaded from the server.</source>
        <translation>Nie udało się pobrać pliku kalibracji z serwera.</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Nie znaleziono informacji o aktualizacji na serwerze:</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Program jest aktualny: </translation>
    </message>
    <message>
        <source>Force Update</source>
        <translation>Wymuś aktualizację</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Dostępna jest nowa wersja: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Czy zainstalować tę aktualizację?</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Wczytaj ponownie rejestrator: </translation>
    </message>
    <message>
        <source>Logger not read: %1</source>
        <translation>Nie odczytano rejestratora: %1</translation>
    </message>
    <message>
        <source>Calibration file is not the one asked for: </source>
        <translation>Plik kalibracji nie jest tym, o który proszono: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Pliki zostały zapisane:</translation>
    </message>
    <message>
        <source>User administration was not changed: the audit trail could not be written.</source>
        <translation>Administracja użytkownikami nie została zmieniona: nie można zapisać ścieżki audytu.</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Ten folder główny nie istnieje: %1</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Nie zapisano %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Nie zapisano %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; the program uses the default settings.</source>
        <translation>Nie można odczytać pliku ustawień %1; program używa ustawień domyślnych.</translation>
    </message>
    <message>
        <source>It could not be kept aside: %1</source>
        <translation>Nie udało się go odłożyć: %1</translation>
    </message>
    <message>
        <source>Its bytes were kept as %1.</source>
        <translation>Jego zawartość zachowano jako %1.</translation>
    </message>
    <message>
        <source>User administration stays on with the users file %1.</source>
        <translation>Administracja użytkownikami pozostaje włączona z plikiem użytkowników %1.</translation>
    </message>
    <message>
        <source>The settings file %1 was not found; the program uses the default settings.</source>
        <translation>Nie znaleziono pliku ustawień %1; program używa ustawień domyślnych.</translation>
    </message>
    <message>
        <source>It was cut inside the name of the user administration folder, of which &quot;%1&quot; is left: user administration stays on, and nobody can log in until the settings file names that folder again.</source>
        <translation>Został ucięty wewnątrz nazwy folderu administracji użytkownikami, z której zostało „%1”: administracja użytkownikami pozostaje włączona i nikt nie może się zalogować, dopóki plik ustawień znów nie wskaże tego folderu.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail yet: %1</source>
        <translation>Jeszcze nie zapisano w ścieżce audytu: %1</translation>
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
        <translation>Bez hasła</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Powtórz nowe hasło</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Ten rejestrator / plik jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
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
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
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
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer transportu:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe kursy:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maks.:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura min.:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Śr. temp. kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas transportu:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Czas w spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Plik utworzony:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Nr czujnika:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Wilgotność maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Wilgotność minimalna:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Wilgotność średnia:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Nieustawiony</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas stopu:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Vexlo.</source>
        <translation>Ten q4Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został przetestowany w komorze klimatycznej Vexlo.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Jednoraz., temp. wewn.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Wieloraz., temp./wilg.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Wielorazowy, temp. zewn.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Wieloraz., temp. wewn.</translation>
    </message>
    <message>
        <source>Vexlo Virus Heat Treat Protocol    File Created:</source>
        <translation>Vexlo: dezynfekcja cieplna    Plik utworzony:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Raport jakości                 Plik utworzony:</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Deklaracja dokładności: </translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>Użyty sprzęt wzorcowy ma spójność pomiarową z National Institute of Standards and Technology. Urządzenie:</translation>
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
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Zegar startu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Niski stan baterii</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limit pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Zegar stopu</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Wilg.</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Poza spec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Skonfigurował:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Skonfigurowano dnia:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Termin kalibracji:</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Godzina/data (dd/mm/rr)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Liczba odczyt.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Konf. czas transp.:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów)</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Lcd ma dokładność +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Plik utworzony przez:</translation>
    </message>
    <message>
        <source>No channel of this logger is shown: the report would have no page.</source>
        <translation>Żaden kanał tego rejestratora nie jest wyświetlany: raport nie miałby żadnej strony.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ten q4Lcd ma dokładność ±2,0%RH od 0%RH do 90%RH.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Lcd ma dokładność ±0,2°C od -40°C do +80°C i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ten q4Lcd ma dokładność ±0,3°C od -40°C do +130°C.</translation>
    </message>
    <message>
        <source>This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ten q4Lcd ma dokładność ±0,3°C od -40°C do +80°C.</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Wilgotność %R.H.</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (Lux)</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Wielorazowy, wysoka temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Wieloraz. wewn. T/RH</translation>
    </message>
    <message>
        <source>This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Mu o typ. dokładności temperatury +/-0,2°C od -40°C do +80°C (-40°F do +176°F), czasie odpowiedzi (T63%) 2 s i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Mu ma dokładność +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ten q4Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten q4Lcd o typ. dokładności wilgotności względnej 1,8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Rejestr. wielorazowy</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Stan alarmów/statystyki</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration Chamber.</source>
        <translation>Ten jCase o dokładności +/-0,5°C przy -40°C do -10°C, +/-0,3°C przy -10°C do 80°C (+/-0,9°F przy -40°F do 14°F, +/-0,6°F przy 14°F do 176°F) i rozdzielczości 0,01°C (°F) skalibrowano termicznie w komorze kalibracyjnej Orvand Recorders.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod produktu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source> #    Serial        Product Code           Description</source>
        <translation> #    Nr seryjny    Kod produktu           Opis</translation>
    </message>
    <message>
        <source>None of the selected loggers is a q4LcdMu logger that can be read.</source>
        <translation>Żaden z wybranych rejestratorów nie jest rejestratorem q4LcdMu, który można odczytać.</translation>
    </message>
    <message>
        <source>The first selected logger shows neither temperature nor humidity: the report would have no page.</source>
        <translation>Pierwszy wybrany rejestrator nie pokazuje ani temperatury, ani wilgotności: raport nie miałby żadnej strony.</translation>
    </message>
    <message>
        <source>the recordings lie too far apart for one time axis</source>
        <translation>zapisy są zbyt odległe od siebie dla jednej osi czasu</translation>
    </message>
    <message>
        <source>the first logger&apos;s sampling interval is 0</source>
        <translation>interwał pomiaru pierwszego rejestratora wynosi 0</translation>
    </message>
    <message>
        <source>no logger has a start time</source>
        <translation>żaden rejestrator nie ma czasu startu</translation>
    </message>
    <message>
        <source>The selected loggers have no common time axis: %1.</source>
        <translation>Wybrane rejestratory nie mają wspólnej osi czasu: %1.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Nie udało się rozpocząć dokumentu PDF.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Początek cyklu:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Koniec cyklu:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Czas trwania cyklu:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Liczba rejestr.:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Maks.:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Min.:</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Punkty wysokie &amp; niskie</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Punkty ciepłe &amp; zimne</translation>
    </message>
    <message>
        <source>Dataset:</source>
        <translation>Zbiór danych:</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>Użyty sprzęt wzorcowy ma spójność pomiarową z National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ten q4Lcd o dokładności +/-0,2°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Vexlo.</translation>
    </message>
    <message>
        <source>This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Lcd o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo.</source>
        <translation>Ten q4Mu o dokładności +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczości 0,01°C (°F) został skalibrowany w komorze kalibracyjnej Vexlo.</translation>
    </message>
    <message>
        <source>This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4HT o dokładności +/-0,2°C od -40°C do +125°C (-40°F do +257°F) i rozdzielczości 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ten q4MuH o typ. dokładności wilgotności względnej 1,8 %RH od 0 do 100%RH, czasie odpowiedzi (T63%) 4 s i rozdzielczości 0,01 %RH.</translation>
    </message>
    <message>
        <source>This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ten q4Mu ma dokładność +/-0,3°C od -40°C do +80°C (+/-0,6°F od -40°F do +176°F) i rozdzielczość 0,01°C (°F).</translation>
    </message>
    <message>
        <source>No %1 logger to make a report template for.</source>
        <translation>Brak rejestratora %1, dla którego można utworzyć szablon raportu.</translation>
    </message>
    <message>
        <source>The PDF library could not start the report template.</source>
        <translation>Biblioteka PDF nie mogła rozpocząć szablonu raportu.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;%3&quot;, which the logger would take for one of its report fields. Change the text and configure again.</source>
        <translation>%1 „%2” zawiera „%3”, co rejestrator wziąłby za jedno ze swoich pól raportu. Zmień tekst i skonfiguruj ponownie.</translation>
    </message>
    <message>
        <source>The PDF library could not write the report template.</source>
        <translation>Biblioteka PDF nie mogła zapisać szablonu raportu.</translation>
    </message>
    <message>
        <source>The report template has %1 bytes; the logger can address only %2.</source>
        <translation>Szablon raportu zajmuje %1 B; rejestrator może zaadresować tylko %2 B.</translation>
    </message>
    <message>
        <source>its curves</source>
        <translation>jego krzywych</translation>
    </message>
    <message>
        <source>its histogram</source>
        <translation>jego histogramu</translation>
    </message>
    <message>
        <source>its bookmark marks</source>
        <translation>jego znaczników</translation>
    </message>
    <message>
        <source>its limit lines</source>
        <translation>jego linii progowych</translation>
    </message>
    <message>
        <source>The report template does not hold %1 where the logger looks for it.</source>
        <translation>Szablon raportu nie zawiera %1 w miejscu, w którym rejestrator tego szuka.</translation>
    </message>
    <message>
        <source>The report template could not be written to %1: %2</source>
        <translation>Nie udało się zapisać szablonu raportu w %1: %2</translation>
    </message>
    <message>
        <source>No logger of the selection has readings.</source>
        <translation>Żaden rejestrator z wyboru nie ma odczytów.</translation>
    </message>
    <message>
        <source>The loggers have no common time axis.</source>
        <translation>Rejestratory nie mają wspólnej osi czasu.</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Wewn.:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Zewn.:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Wilgotność wewnętrzna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Światło wewnętrzne (Lux)</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura zewnętrzna (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Wilgotność (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Światło (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura otoczenia (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Czekanie na nr seryjny z kodu kreskowego</translation>
    </message>
    <message>
        <source>Stop %1...</source>
        <translation>Zatrzymaj %1...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>ERROR...</source>
        <translation>BŁĄD...</translation>
    </message>
    <message>
        <source>Firmware version: ERROR </source>
        <translation>Wersja firmware: BŁĄD </translation>
    </message>
    <message>
        <source> Double Check: OK</source>
        <translation> Podwójna kontrola: OK</translation>
    </message>
    <message>
        <source> Double Check: ERROR</source>
        <translation> Podwójna kontrola: BŁĄD</translation>
    </message>
    <message>
        <source> Not enough data</source>
        <translation> Za mało danych</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Odczytaj czujnik</translation>
    </message>
    <message>
        <source>
This logger is not configured !!!</source>
        <translation>
Ten rejestrator nie jest skonfigurowany!!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>BŁĄD temperatury = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>BŁĄD wilgotności = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Data i godzina rejestratora=%1
są błędne: %2s.</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Sprawdź wersję</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Sprawdź wersję: BŁĄD</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Błędny typ rejestratora. Szablon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Wczytaj szablon: </translation>
    </message>
    <message>
        <source>ERROR: the production template gives no password</source>
        <translation>BŁĄD: szablon produkcyjny nie podaje hasła</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Pobierz ustawienia korekcji kalibracji z serwera</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>BŁĄD: nie znaleziono pliku kalibracji...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty kalibracji</translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Podwójna kontrola...</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapisz VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>The production log has no application to write through.</source>
        <translation>Dziennik produkcji nie ma programu, przez który mógłby zapisywać.</translation>
    </message>
    <message>
        <source>The production log line was not written: %1</source>
        <translation>Nie zapisano wiersza dziennika produkcji: %1</translation>
    </message>
    <message>
        <source>Not written to the production log yet, another program holds it: %1</source>
        <translation>Jeszcze nie zapisano w dzienniku produkcji, inny program go blokuje: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds were not kept for the next start: %1</source>
        <translation>Wiersze dziennika produkcji blokowanego przez inny program nie zostały zachowane do następnego uruchomienia: %1</translation>
    </message>
    <message>
        <source>The production log line another program holds is not kept for the next start yet: %1</source>
        <translation>Wiersz dziennika produkcji blokowanego przez inny program nie został jeszcze zachowany do następnego uruchomienia: %1</translation>
    </message>
    <message>
        <source>The production log lines another program holds are kept for the next start now.</source>
        <translation>Wiersze dziennika produkcji blokowanego przez inny program są teraz zachowane do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>The PDF report was not written.</source>
        <translation>Nie zapisano raportu PDF.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Nie zapisano %1.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Nie zapisano %1: %2</translation>
    </message>
    <message>
        <source>Production switched off before the end of the run</source>
        <translation>Produkcję wyłączono przed końcem przebiegu</translation>
    </message>
    <message>
        <source>Another logger plugged in before the end of the run</source>
        <translation>Inny rejestrator podłączono przed końcem przebiegu</translation>
    </message>
    <message>
        <source>Logger removed before the end of the run</source>
        <translation>Rejestrator odłączono przed końcem przebiegu</translation>
    </message>
    <message>
        <source>Logger not of the production model</source>
        <translation>Rejestrator nie jest modelem produkcji</translation>
    </message>
    <message>
        <source>Template not loaded</source>
        <translation>Szablon nie został wczytany</translation>
    </message>
    <message>
        <source>Calibration not written</source>
        <translation>Kalibracja nie została zapisana</translation>
    </message>
    <message>
        <source>Logger not turned off</source>
        <translation>Rejestrator nie został wyłączony</translation>
    </message>
    <message>
        <source>Logger not stopped</source>
        <translation>Rejestrator nie został zatrzymany</translation>
    </message>
    <message>
        <source>Logger&apos;s clock not read</source>
        <translation>Nie odczytano zegara rejestratora</translation>
    </message>
    <message>
        <source>No production serial to give the logger</source>
        <translation>Brak numeru seryjnego produkcji do nadania rejestratorowi</translation>
    </message>
    <message>
        <source>The production serial %1 does not fit the logger&apos;s serial field</source>
        <translation>Numer seryjny produkcji %1 nie mieści się w polu numeru seryjnego rejestratora</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number.</source>
        <translation>Limit produkcji &quot;%1&quot; nie jest liczbą.</translation>
    </message>
    <message>
        <source>Program closed before the end of the run</source>
        <translation>Program zamknięto przed końcem przebiegu</translation>
    </message>
    <message>
        <source>The production serial %1 was given to another logger</source>
        <translation>Numer seryjny produkcji %1 nadano już innemu rejestratorowi</translation>
    </message>
    <message>
        <source>The production serial %1 was not checked against the production log: %2</source>
        <translation>Numeru seryjnego produkcji %1 nie sprawdzono w dzienniku produkcji: %2</translation>
    </message>
    <message>
        <source>Template not of the logger&apos;s type</source>
        <translation>Szablon nie jest typu rejestratora</translation>
    </message>
    <message>
        <source>The production template gives no password</source>
        <translation>Szablon produkcyjny nie podaje hasła</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Nie znaleziono pliku kalibracji</translation>
    </message>
    <message>
        <source>Logger not the window&apos;s current one</source>
        <translation>Rejestrator nie jest bieżącym rejestratorem okna</translation>
    </message>
    <message>
        <source>The production serial %1 could not be stored</source>
        <translation>Nie można zapisać numeru seryjnego produkcji %1</translation>
    </message>
    <message>
        <source>The next description number could not be stored</source>
        <translation>Nie można zapisać następnego numeru opisu</translation>
    </message>
    <message>
        <source>Logger not configured</source>
        <translation>Rejestrator nie został skonfigurowany</translation>
    </message>
    <message>
        <source>The production description number %1 was given to another logger</source>
        <translation>Numer opisu produkcji %1 nadano już innemu rejestratorowi</translation>
    </message>
    <message>
        <source>%1 is no folder the given serials and numbers can be kept in</source>
        <translation>%1 nie jest folderem, w którym można przechowywać nadane numery seryjne i numery</translation>
    </message>
    <message>
        <source>The production log cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Dziennik produkcji nie może przyjąć wiersza tej operacji, więc nic nie zostanie zapisane w rejestratorze: %1</translation>
    </message>
    <message>
        <source>The production folder %1 cannot be found.</source>
        <translation>Nie można znaleźć folderu produkcji %1.</translation>
    </message>
    <message>
        <source>The production folder %1 is no longer the folder this run began with, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Folder produkcji %1 nie jest już folderem, z którym rozpoczęto tę operację, jak dzieje się, gdy folder sieciowy, na którym leży, nie jest już zamontowany.</translation>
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
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Folder główny</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Utwórz podfolder wg:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Data (rrrrmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nazwa pliku po separatorze &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Bieżący czas we wskazanym miejscu:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separator CSV Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Znak dziesiętny:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Ea dla MKT (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Opóźn. przycisku start (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Bez autoaktualizacji</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Po wykryciu rejestratora</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Ustaw kartę</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Data i godzina w nazwie pliku.</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapisz VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Otwórz PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatyczne odświeżanie</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Sygnał przycisku</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Sygnał alarmu</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kolor / grubość / motywy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Krzywa 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm bardzo wysoki</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm wysoki</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm bardzo niski</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż tytuł</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Pokaż tabelę statystyk</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Pokaż legendy</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numer seryjny (multi-link)</translation>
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
        <translation>Styl: linie</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Styl: wypełnienie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opcje danych:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Dodaj specyfikacje</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Dodaj alarmy</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Dodaj statystyki</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Dodaj dane</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Bez kolorów</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Kolorowy tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Kolorowe tło</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchronizacja multi-link wg daty i godziny</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchronizacja multi-link od pierwszego pomiaru</translation>
    </message>
    <message>
        <source>Round multi-selection time</source>
        <translation>Zaokrąglaj czas wielokrotnego wyboru</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Kolor / grubość PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Zakresy PDF X &amp;&amp; Y</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura wewnętrzna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Zakres ręczny</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Pobierz zakres z wykresu</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X początek</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X koniec</translation>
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
        <translation>Wilgotność</translation>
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
        <translation>Opcje PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Dodaj dane do pliku PDF tworzonego przez ten program</translation>
    </message>
    <message>
        <source>Add MKT in Multi-selection Report</source>
        <translation>Dodaj MKT do raportu wielokrotnego wyboru</translation>
    </message>
    <message>
        <source>Add Legend Table</source>
        <translation>Dodaj tabelę legendy</translation>
    </message>
    <message>
        <source>Fill multi-selection traces in the graph</source>
        <translation>Wypełniaj przebiegi wielokrotnego wyboru na wykresie</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Otwórz PDF po utworzeniu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Tryb surowych danych</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T wewn.=skorygowana / T zewn.=surowa</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD zawsze WŁ.</translation>
    </message>
    <message>
        <source>Calibration As Found (the calibration file is saved in the logger data-file path)</source>
        <translation>Kalibracja „As Found” (plik kalibracji w ścieżce plików danych rejestratora)</translation>
    </message>
    <message>
        <source>Disable calibration integrity check (force accept)</source>
        <translation>Wyłącz kontrolę integralności kalibracji (wymuś akceptację)</translation>
    </message>
    <message>
        <source>The integrity check still runs and is reported, but it no longer blocks the PDF/ini generation or the write to the logger</source>
        <translation>Kontrola integralności nadal działa i jest raportowana, ale nie blokuje już tworzenia PDF/ini ani zapisu w rejestratorze</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ścieżka ustawień użytkowników / administratora</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Komputer lokalny</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ścieżka zdalna</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres serwera CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nazwa użytkownika FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Hasło FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Edycja profili</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Plik szablonu:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystko</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importuj wszystko</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura zewnętrzna</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Bieżący czas we wskazanym miejscu: </translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Uruchom program ponownie.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ścieżka kalibracji</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ścieżka użytkowników / administratora</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
    <message>
        <source>The profiles could not be written to %1.</source>
        <translation>Nie udało się zapisać profili w %1.</translation>
    </message>
    <message>
        <source>%1 holds no list of profiles; the profiles are kept.</source>
        <translation>%1 nie zawiera listy profili; profile pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksportuj ustawienia</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Settings exported successfully.</source>
        <translation>Ustawienia wyeksportowano.</translation>
    </message>
    <message>
        <source>Settings export failed.</source>
        <translation>Eksport ustawień nie powiódł się.</translation>
    </message>
    <message>
        <source>Only an administrator can import settings while user administration is on.</source>
        <translation>Gdy administracja użytkownikami jest włączona, tylko administrator może importować ustawienia.</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importuj ustawienia</translation>
    </message>
    <message>
        <source>Settings import failed.</source>
        <translation>Import ustawień nie powiódł się.</translation>
    </message>
    <message>
        <source>Settings imported successfully.</source>
        <translation>Ustawienia zaimportowano.</translation>
    </message>
    <message>
        <source>The activation energy is a number of kJ/mol from %1 to %2: &quot;%3&quot; was not taken.</source>
        <translation>Energia aktywacji to liczba w kJ/mol od %1 do %2: „%3” nie została przyjęta.</translation>
    </message>
    <message>
        <source>%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.</source>
        <translation>%1 zawiera profile w liczbie %2; program zachowuje co najwyżej %3. Bieżące profile pozostają bez zmian.</translation>
    </message>
    <message>
        <source>The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. The profiles are kept.</source>
        <translation>Profile z %1 zajęłyby %2 KB ustawień, więcej niż %3 KB, które mieści plik ustawień. Bieżące profile pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specyfikacja &amp; konfiguracja</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmy (czas powyżej / poniżej progów)</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Podsumowanie / statystyki</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Internal T.°C</source>
        <translation>Wewn. T.°C</translation>
    </message>
    <message>
        <source>Internal T.°F</source>
        <translation>Wewn. T.°F</translation>
    </message>
    <message>
        <source>External T.°C</source>
        <translation>Zewn. T.°C</translation>
    </message>
    <message>
        <source>External T.°F</source>
        <translation>Zewn. T.°F</translation>
    </message>
    <message>
        <source>Ambient T.°C</source>
        <translation>Otocz. T.°C</translation>
    </message>
    <message>
        <source>Ambient T.°F</source>
        <translation>Otocz. T.°F</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Wewn. wilg. wzgl.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Wewn. Lux</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Nieustawiony</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numer transportu:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Pozostałe transporty:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Wielokrotny:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Jedn. temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Zakres temp.:</translation>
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
        <translation>Jedn. wilg.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Zakres wilg.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Jedn. światła:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Zakres światła:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Interwał pomiaru:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Opóźnienie startu:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Czas startu:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Czas stopu:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Termin kalibracji:</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm bardzo wysoki:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm wysoki:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm niski:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm bardzo niski:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Wysoki, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie ciągłe przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Bardzo wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Wysoki, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Bardzo niski, opóźnienie łączne przed alarmem:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Bardzo wysoki, poza specyfikacją:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Wysoki, poza specyfikacją:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Niski, poza specyfikacją:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Bardzo niski, poza specyfikacją:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura maksymalna:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura minimalna:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura średnia:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Średnia temperatura kinetyczna:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Aktywne znaczniki:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Uruchomiony przez:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Zegar startu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Zatrzymany przez:</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Niski stan baterii</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limit pomiarów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Zegar stopu</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Czas transportu:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Czas w spec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Czas zatrzymania:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Pobrano:</translation>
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
        <translation>Nr czujnika:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Licznik:</translation>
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
        <translation>Szablon nr</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Szablon nr %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The user administration folder %1 cannot be reached.</source>
        <translation>Folder administracji użytkownikami %1 jest niedostępny.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: no file services.</source>
        <translation>Nie można zapisać pliku %1: brak usług plikowych.</translation>
    </message>
    <message>
        <source>The users file was restored; restart the application before changing users.</source>
        <translation>Plik użytkowników został przywrócony; uruchom program ponownie przed zmianą użytkowników.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: no scrambler.</source>
        <translation>Nie można zapisać pliku użytkowników %1: brak modułu szyfrującego.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written: a field could not be enciphered.</source>
        <translation>Nie można zapisać pliku użytkowników %1: nie udało się zaszyfrować pola.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written.</source>
        <translation>Nie można zapisać pliku użytkowników %1.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be read: no scrambler.</source>
        <translation>Nie można odczytać pliku użytkowników %1: brak modułu szyfrującego.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: no file services.</source>
        <translation>Nie można zapisać ścieżki audytu: brak usług plikowych.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Folder kopii zapasowej %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: %2</source>
        <translation>Nie można zastąpić pliku %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no backup.</source>
        <translation>Folder %1 nie zawiera kopii zapasowej.</translation>
    </message>
    <message>
        <source>The backup in %1 has no valid check.txt.</source>
        <translation>Kopia zapasowa w %1 nie ma poprawnego pliku check.txt.</translation>
    </message>
    <message>
        <source>The backup in %1 does not match its check.txt.</source>
        <translation>Kopia zapasowa w %1 nie zgadza się ze swoim plikiem check.txt.</translation>
    </message>
    <message>
        <source>The users file %1 holds no user who can log in. Restore it from a backup.</source>
        <translation>Plik użytkowników %1 nie zawiera użytkownika, który może się zalogować. Przywróć go z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Only an administrator may do this.</source>
        <translation>Tylko administrator może to zrobić.</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>No such user.</source>
        <translation>Nie ma takiego użytkownika.</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Uwaga!

Nieprawidłowe hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>The new password must differ from the current and the previous password.</source>
        <translation>Nowe hasło musi się różnić od obecnego i poprzedniego hasła.</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest zajęta: </translation>
    </message>
    <message>
        <source>The default administrator cannot be removed.</source>
        <translation>Nie można usunąć domyślnego administratora.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be removed.</source>
        <translation>Nie można usunąć zalogowanego użytkownika.</translation>
    </message>
    <message>
        <source>The users file %1 is damaged. Restore a backup: copy &quot;ua.bin&quot; from the backup folder into %2 as &quot;.ua.bin&quot;.</source>
        <translation>Plik użytkowników %1 jest uszkodzony. Przywróć kopię zapasową: skopiuj „ua.bin” z folderu kopii zapasowej do %2 jako „.ua.bin”.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds no users file and no audit trail.</source>
        <translation>Nic nie zostało zarchiwizowane: folder %1 nie zawiera pliku użytkowników ani ścieżki audytu.</translation>
    </message>
    <message>
        <source>Nothing was restored: the file %1 cannot be read.</source>
        <translation>Nic nie zostało przywrócone: nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail file is never overwritten or shortened; compare the two files.</source>
        <translation>Nic nie zostało przywrócone: %1 nie zaczyna się od swojej kopii %2 w kopii zapasowej. Plik ścieżki audytu nigdy nie jest nadpisywany ani skracany; porównaj oba pliki.</translation>
    </message>
    <message>
        <source>The default administrator cannot be made inactive.</source>
        <translation>Nie można dezaktywować domyślnego administratora.</translation>
    </message>
    <message>
        <source>The logged-in user cannot be made inactive.</source>
        <translation>Nie można dezaktywować zalogowanego użytkownika.</translation>
    </message>
    <message>
        <source>A backup cannot be written into the user administration folder %1 or a folder inside it. Choose another folder.</source>
        <translation>Kopii zapasowej nie można zapisać w folderze administracji użytkowników %1 ani w folderze wewnątrz niego. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>This user name cannot be kept: %1
A name containing &quot;New User&quot; is only for a user being created.</source>
        <translation>Tej nazwy użytkownika nie można zachować: %1
Nazwa zawierająca &quot;New User&quot; jest przeznaczona tylko dla tworzonego użytkownika.</translation>
    </message>
    <message>
        <source>Nothing was backed up: the folder %1 holds user administration files that would not be part of this backup (%2). Choose an empty folder.</source>
        <translation>Nic nie zostało zarchiwizowane: folder %1 zawiera pliki administracji użytkowników, które nie należałyby do tej kopii zapasowej (%2). Wybierz pusty folder.</translation>
    </message>
    <message>
        <source>The backup in %1 cannot be restored: %2</source>
        <translation>Kopii zapasowej w %1 nie można przywrócić: %2</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Nic nie zostało zarchiwizowane: %1</translation>
    </message>
    <message>
        <source>Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Nic nie zostało zarchiwizowane: kopia zapasowa wymaga %1 bajtów, a %2 ma %3 bajtów wolnego miejsca.</translation>
    </message>
    <message>
        <source>Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.</source>
        <translation>Nic nie zostało przywrócone: przywracanie wymaga %1 bajtów, a %2 ma %3 bajtów wolnego miejsca.</translation>
    </message>
    <message>
        <source>The users file %1 is being changed by another program; nothing was saved. Try again.</source>
        <translation>Plik użytkowników %1 jest właśnie zmieniany przez inny program; nic nie zapisano. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. The list now shows the users file as it is: make the change again if it is still needed.</source>
        <translation>Użytkownik %1 został w międzyczasie zmieniony w innym oknie lub na innym komputerze i nic nie zapisano. Lista pokazuje teraz plik użytkowników w obecnej postaci: wprowadź zmianę ponownie, jeśli jest nadal potrzebna.</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.</source>
        <translation>Nic nie zostało zarchiwizowane: %1 jest dowiązaniem lub nie jest plikiem. Usuń go lub wybierz inny folder.</translation>
    </message>
    <message>
        <source>Nothing was restored: %1 is a link, not a file.</source>
        <translation>Nic nie zostało przywrócone: %1 jest dowiązaniem, nie plikiem.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup cannot be read by this program, and nobody could log in after the restore.</source>
        <translation>Nic nie zostało przywrócone: ten program nie może odczytać pliku użytkowników %1 z kopii zapasowej, a po przywróceniu nikt nie mógłby się zalogować.</translation>
    </message>
    <message>
        <source>Nothing was restored: the users file %1 in the backup holds no user who can log in.</source>
        <translation>Nic nie zostało przywrócone: plik użytkowników %1 w kopii zapasowej nie zawiera użytkownika, który może się zalogować.</translation>
    </message>
    <message>
        <source>The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.</source>
        <translation>Nie można zmienić pliku użytkowników %1; nic nie zapisano. Jego pliku blokady %2 nie można użyć: %3.</translation>
    </message>
    <message>
        <source>The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is there again.</source>
        <translation>Plik użytkowników %1 jest dowiązaniem do %2, którego nie można znaleźć. Nikt nie może się zalogować, dopóki nie będzie go z powrotem.</translation>
    </message>
    <message>
        <source>The audit trail cannot take this run&apos;s line, so nothing is written to the logger: %1</source>
        <translation>Ścieżka audytu nie może przyjąć wiersza tej operacji, więc nic nie zostanie zapisane w rejestratorze: %1</translation>
    </message>
    <message>
        <source>The account of %1 is disabled or has expired: the password was not changed.</source>
        <translation>Konto %1 jest wyłączone lub wygasło: hasło nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written: the users file %1 is not in its folder, as happens when the network folder it lies on is no longer mounted.</source>
        <translation>Nie można zapisać ścieżki audytu: pliku użytkowników %1 nie ma w jego folderze, jak wtedy, gdy folder sieciowy, na którym się znajduje, nie jest już zamontowany.</translation>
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
        <translation>Nowe hasło administracji użytkownikami.
Wprowadź stare hasło i dwukrotnie nowe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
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
        <translation>Logowanie do administracji użytkownikami</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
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
        <translation>Odmowa zapisu kalibracji: punkt %1 tabeli jest poza zakresem</translation>
    </message>
    <message>
        <source>Calibration write refused: %1 is not a finite number</source>
        <translation>Zapis kalibracji odrzucony: %1 nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration holds no coefficients for this logger</source>
        <translation>Zapis kalibracji odrzucony: kalibracja nie zawiera współczynników dla tego rejestratora</translation>
    </message>
</context>
<context>
    <name>CommandFile</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Pliku pamięci %1 nie ma już w rejestratorze.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nie jest znany folder rejestratora dla pliku poleceń.</translation>
    </message>
</context>
<context>
    <name>ConfiguredZone</name>
    <message>
        <source>The logger&apos;s clock could not be read.</source>
        <translation>Nie udało się odczytać zegara rejestratora.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock is off by more than 2 seconds.</source>
        <translation>Zegar rejestratora odbiega o więcej niż 2 sekundy.</translation>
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
        <translation>Zapis zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Plik danych %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Plik danych %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Zapis nie ma interwału pomiaru.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Niska bat.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych transportów.</translation>
    </message>
    <message>
        <source>No q4Lcd memory file on the volume %1.</source>
        <translation>Brak pliku pamięci q4Lcd na woluminie %1.</translation>
    </message>
    <message>
        <source>No q4Lcd volume is mounted.</source>
        <translation>Nie zamontowano woluminu q4Lcd.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Plik pamięci %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Plik pamięci %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Hasło jest dłuższe niż 16 bajtów.</translation>
    </message>
    <message>
        <source>%1 is not a q4Lcd data file.</source>
        <translation>%1 nie jest plikiem danych q4Lcd.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Nagłówek rejestratora nie został odczytany z powrotem.</translation>
    </message>
</context>
<context>
    <name>Cq4LcdMu</name>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Hasło jest dłuższe niż 16 bajtów.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Zapis zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Nie można zapisać pliku danych.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Plik danych %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Plik danych %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Zapis nie ma interwału pomiaru.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>strona 2</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Niska bat.</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Brak dostępnych transportów.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>No q4LcdMu volume is mounted.</source>
        <translation>Nie zamontowano woluminu q4LcdMu.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Plik pamięci %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Plik pamięci %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Do %1 nie należy żaden plik PDF rejestratora.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Nagłówek rejestratora nie został odczytany z powrotem.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Odczytany nagłówek różni się w bajcie %1.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
</context>
<context>
    <name>Cq4Mu</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Pliku pamięci %1 nie ma już w rejestratorze.</translation>
    </message>
    <message>
        <source>No logger folder is known for the command file.</source>
        <translation>Nie jest znany folder rejestratora dla pliku poleceń.</translation>
    </message>
    <message>
        <source>The logger of %1 is no longer connected.</source>
        <translation>Rejestrator pliku %1 nie jest już podłączony.</translation>
    </message>
    <message>
        <source>The logger&apos;s header was not read back.</source>
        <translation>Nagłówek rejestratora nie został odczytany z powrotem.</translation>
    </message>
    <message>
        <source>The header read back differs at byte %1.</source>
        <translation>Odczytany nagłówek różni się w bajcie %1.</translation>
    </message>
    <message>
        <source>%1 is not a q4Mu data file.</source>
        <translation>%1 nie jest plikiem danych q4Mu.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Hasło jest dłuższe niż 16 bajtów.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its header says.</source>
        <translation>Zapis zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Plik danych %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its header says.</source>
        <translation>Plik danych %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
    <message>
        <source>The recording has no sampling interval.</source>
        <translation>Zapis nie ma interwału pomiaru.</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nowy plik...</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>strona 2</translation>
    </message>
    <message>
        <source>The PDF on the logger differs from the template written to it.</source>
        <translation>Plik PDF w rejestratorze różni się od zapisanego w nim szablonu.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. otocz.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Niska bat.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>No q4Mu volume is mounted.</source>
        <translation>Nie zamontowano woluminu q4Mu.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Plik pamięci %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its header says.</source>
        <translation>Plik pamięci %1 zawiera mniej pomiarów, niż podaje jego nagłówek.</translation>
    </message>
</context>
<context>
    <name>CuTote</name>
    <message>
        <source>The logger&apos;s command folder %1 is not there.</source>
        <translation>Folderu poleceń rejestratora %1 nie ma.</translation>
    </message>
    <message>
        <source>No logger volume is known for the command file.</source>
        <translation>Nie jest znany wolumin rejestratora dla pliku poleceń.</translation>
    </message>
    <message>
        <source>New uTote file...</source>
        <translation>Nowy plik uTote...</translation>
    </message>
    <message>
        <source>%1 is not a uTote data file.</source>
        <translation>%1 nie jest plikiem danych uTote.</translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Hasło jest dłuższe niż 16 bajtów.</translation>
    </message>
    <message>
        <source>The recording holds fewer records than its block says.</source>
        <translation>Zapis zawiera mniej pomiarów, niż podaje jego blok.</translation>
    </message>
    <message>
        <source>Cannot write the data file.</source>
        <translation>Nie można zapisać pliku danych.</translation>
    </message>
    <message>
        <source>The data file %1 is too short.</source>
        <translation>Plik danych %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The data file %1 holds fewer records than its block says.</source>
        <translation>Plik danych %1 zawiera mniej pomiarów, niż podaje jego blok.</translation>
    </message>
    <message>
        <source>No uTote memory file on a mounted volume.</source>
        <translation>Brak pliku pamięci uTote na zamontowanym woluminie.</translation>
    </message>
    <message>
        <source>The memory file %1 is too short.</source>
        <translation>Plik pamięci %1 jest za krótki.</translation>
    </message>
    <message>
        <source>The memory file %1 holds fewer records than its block says.</source>
        <translation>Plik pamięci %1 zawiera mniej pomiarów, niż podaje jego blok.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Pliku pamięci %1 nie ma już w rejestratorze.</translation>
    </message>
    <message>
        <source>The block written to %1 does not read back.</source>
        <translation>Bloku zapisanego w %1 nie można odczytać z powrotem.</translation>
    </message>
</context>
<context>
    <name>DataFileTrailer</name>
    <message>
        <source>The data file %1 is damaged: its record count does not match its records.</source>
        <translation>Plik danych %1 jest uszkodzony: liczba pomiarów nie zgadza się z jego pomiarami.</translation>
    </message>
    <message>
        <source>A data file keeps at most %1 annotations.</source>
        <translation>Plik danych przechowuje najwyżej %1 adnotacji.</translation>
    </message>
</context>
<context>
    <name>DecimalKeys</name>
    <message>
        <source>Whole numbers only: the decimals are not taken.</source>
        <translation>Tylko liczby całkowite: część dziesiętna nie jest przyjmowana.</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a link.</source>
        <translation>Nie można odczytać %1: to jest dowiązanie.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Nie można odczytać %1: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this kind can hold.</source>
        <translation>Nie można odczytać %1: zawiera %2 bajtów, więcej niż %3 bajtów, które może mieć plik tego rodzaju.</translation>
    </message>
    <message>
        <source>Cannot read %1: it ended after %2 of its %3 bytes.</source>
        <translation>Nie można odczytać %1: skończył się po %2 z %3 bajtów.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a link</source>
        <translation>Nie można otworzyć %1: to jest dowiązanie</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file</source>
        <translation>Nie można otworzyć %1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush %1: %2</source>
        <translation>Nie można zapisać %1 na dysku: %2</translation>
    </message>
    <message>
        <source>Cannot close %1: %2</source>
        <translation>Nie można zamknąć %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: another program has held it for more than %2 seconds.</source>
        <translation>Nie można zapisać %1: inny program blokuje go od ponad %2 sekund.</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of %3 bytes were written.</source>
        <translation>Nie można zapisać %1: zapisano tylko %2 z %3 bajtów.</translation>
    </message>
</context>
<context>
    <name>HeaderWrite</name>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Pliku pamięci %1 nie ma już w rejestratorze.</translation>
    </message>
    <message>
        <source>The header written to %1 does not read back.</source>
        <translation>Nagłówka zapisanego w %1 nie można odczytać z powrotem.</translation>
    </message>
</context>
<context>
    <name>LoggerPdf</name>
    <message>
        <source>No logger PDF belongs to %1.</source>
        <translation>Do %1 nie należy żaden plik PDF rejestratora.</translation>
    </message>
    <message>
        <source>The memory file %1 is no longer on the logger.</source>
        <translation>Pliku pamięci %1 nie ma już w rejestratorze.</translation>
    </message>
    <message>
        <source>The PDF written to %1 does not read back.</source>
        <translation>Pliku PDF zapisanego w %1 nie można odczytać z powrotem.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Files automatic saving could not write, listed in %1:</source>
        <translation>Pliki, których automatyczny zapis nie mógł zapisać, wymienione w %1:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certyfikat kalibracji</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Aktualizuj daty kalibracji</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Bieżący transport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Maks. transp. (65535)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data kalibracji:</translation>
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
        <translation>Termin kalibracji:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Offset wilg.</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>L. resetów</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Konfiguracja / alarmy</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. wewn.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łączny</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Bardzo niski</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Wilg. wewn.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. zewn.</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Interwał pomiaru</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Autostart o</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Autostop o</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Ręczny start z opóźnieniem</translation>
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
        <translation>Czas rejestracji</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autostart od temp.</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>z opóźnieniem</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Przycisk stop aktywny</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Ręczny restart aktywny</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED na żądanie</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD zawsze wł.</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Deklaracja dokładności</translation>
    </message>
    <message>
        <source>HRL Enable</source>
        <translation>HRL aktywny</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Ręczny reset alarmów</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Dodaj / edytuj tekst</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Ponowna ocena</translation>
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
        <translation>Zastosuj do wszystkich</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Zapisz i aktualizuj dane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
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
        <translation>Bez pytania</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków, w tym co najmniej 1 cyfrę i 1 wielką literę.</translation>
    </message>
    <message>
        <source>Re-enter passworrd:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Nr pracownika:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Konto wygasa:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Hasło wygasa (dni):</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Poziom dostępu:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Przeglądający</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Aktywny?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Po wygaśnięciu hasła konto może odblokować:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Ścieżka audytu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Czas do wylogowania (min)</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Dodaj wiadomość do ścieżki audytu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Produkcja seryjna</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ścieżka produkcji</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Czytnik kodów aktywny</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Zatrzymaj rejestrator</translation>
    </message>
    <message>
        <source>Save VXL</source>
        <translation>Zapisz VXL</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Zapisz TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Zapisz PDF rejestratora</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Zapisz JPG</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Sprawdź wer. firmware</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pob.</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Najnowsze</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. liczba pom.</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Sprawdź liczbę resetów</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Odczytaj czujnik (min/maks, T/W)</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Sprawdź datę i godzinę &lt;60 s</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Wyłącz rejestrator</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Wyczyść kalibrację</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Pobierz kalibrację z serwera</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Zwiększ nr opisu</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Pozycja kal.</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rząd:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Podwójna kontrola</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Sprawdź historię</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Konfiguruj rejestrator</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Aktywna kor.</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Punkty kalibracji (°C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Czyść</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Pobierz, ustaw &amp; konfiguruj</translation>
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
        <translation>Liczba punktów:</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Oblicz</translation>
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
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informacje o kalibracji</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Rozpocznij proces kalibracji</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchronizuj przebiegi wzorca i rejestratora</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Pierwsza kalibracja</translation>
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
        <translation>Ścieżka rej.:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Plik wzorca T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Plik wzorca W:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ścieżka PDF:</translation>
    </message>
    <message>
        <source>Pol.Deg.</source>
        <translation>St. wiel.</translation>
    </message>
    <message>
        <source>Polynomial regression degree (nb. points - 1 = exact interpolation)</source>
        <translation>Stopień regresji wielomianowej (liczba punktów - 1 = dokładna interpolacja)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatically fit each logger with the degree giving the lowest LOOCV (the spinbox is then the fallback)</source>
        <translation>Automatycznie dopasuj każdy rejestrator stopniem o najniższym LOOCV (pole liczbowe jest wtedy wartością zapasową)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopas.</translation>
    </message>
    <message>
        <source>Compare polynomial degrees on the current calibration data</source>
        <translation>Porównaj stopnie wielomianu na bieżących danych kalibracji</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Silently verify the calibration of every logger in the list and show a report</source>
        <translation>Po cichu zweryfikuj kalibrację każdego rejestratora z listy i pokaż raport</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilność ±(°C):</translation>
    </message>
    <message>
        <source>#Pts/Deg/Check:</source>
        <translation>Pkt/st./kontr.:</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Dokładn. ±(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Wilg. Tmin/tMax</translation>
    </message>
    <message>
        <source>Valid.Range(°C)</source>
        <translation>Zakr. ważny (°C)</translation>
    </message>
    <message>
        <source>Declared calibration range (degC). When Low &lt; High it replaces the logger&apos;s rated range in the Verify coverage check (clamped to the rated range). Leave 0/0 to use the rated range.</source>
        <translation>Deklarowany zakres kalibracji (°C). Gdy Dolna &lt; Górna, zastępuje zakres znamionowy rejestratora w kontroli pokrycia przy weryfikacji (ograniczony do zakresu znamionowego). Zostaw 0/0, aby użyć zakresu znamionowego.</translation>
    </message>
    <message>
        <source>Declared range low limit (degC), e.g. -30</source>
        <translation>Dolna granica deklarowanego zakresu (°C), np. -30</translation>
    </message>
    <message>
        <source>Declared range high limit (degC), e.g. 120</source>
        <translation>Górna granica deklarowanego zakresu (°C), np. 120</translation>
    </message>
    <message>
        <source>Fill both fields with the current logger&apos;s rated range</source>
        <translation>Wypełnij oba pola zakresem znamionowym bieżącego rejestratora</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Obl.</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Kor.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Komora</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabela korekcji komory</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Położenie wzorca</translation>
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
        <translation>Wz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Bież.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Przełącz rejestrator w tryb administratora.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Przełącz rejestrator w tryb użytkownika.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Podłącz ponownie rejestrator, aby odświeżyć dane.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ścieżka temp.:</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ścieżka wilg.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ścieżka końcowa:</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inwentarz</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchr. czasu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Utwórz PDF</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Utwórz deklarację</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Zapisz wszystkie pliki</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Pobierz z konfig.</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Deklaracja seryjna</translation>
    </message>
    <message>
        <source>Statement from VXL</source>
        <translation>Deklaracja z VXL</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Deklaracja dla partii</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Raport cieplny</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Sprawdź CSV</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Odczytaj CMD.TXT</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VXL</source>
        <translation>Odśwież VXL</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchronizuj RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Rejestratory / pliki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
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
        <translation>Tryb odzyskiwania</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Oceń ponownie</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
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
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debugowanie</translation>
    </message>
    <message>
        <source>Create new q4Lcd file</source>
        <translation>Utwórz nowy plik q4Lcd</translation>
    </message>
    <message>
        <source>Create new q5 file</source>
        <translation>Utwórz nowy plik q5</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Wczytaj szablon</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Zapisz plik tekstowy</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Zapisz Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Zapisz plik Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Zapisz plik PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Zamknij ten plik</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programuj rejestrator</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Pobierz daty kalibracji</translation>
    </message>
    <message>
        <source>Create new q4 file</source>
        <translation>Utwórz nowy plik q4</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Ustaw wszystkie korekcje kalibracji</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Wyzeruj wszystkie korekcje kalibracji</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Ustaw wszystkie pierwsze kalibracje</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Wyzeruj wszystkie pierwsze kalibracje</translation>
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
        <translation>Pobierz kalibrację z chmury</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Otwórz plik kalibracji</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Karta Produkcja</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Eksportuj serię do Excela</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Eksportuj serię do tekstu</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Eksportuj serię do PDF</translation>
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
        <translation>Kopia zapasowa użytkowników</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Przywróć użytkowników</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Ustaw wszystkie „As Found”</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Wyzeruj wszystkie „As Found”</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Ustaw wszystkie „As Left”</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Wyzeruj wszystkie „As Left”</translation>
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
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Otwórz plik</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Wybrany szablon nie pasuje do bieżącego urządzenia: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source> for Dalvier Canada</source>
        <translation> dla Dalvier Canada</translation>
    </message>
    <message>
        <source> for Tarrow</source>
        <translation> dla Tarrow</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gotowe, odłącz rejestrator: </translation>
    </message>
    <message>
        <source>This will configure the logger.<byte value="xd"/>All data in the logger&apos;s memory will be erased do you want to proceed?</source>
        <translation>Rejestrator zostanie skonfigurowany.<byte value="xd"/>Wszystkie dane w pamięci rejestratora zostaną usunięte. Czy kontynuować?</translation>
    </message>
    <message>
        <source>The preferences were not changed: the user who opened them is no longer logged in.</source>
        <translation>Preferencje nie zostały zmienione: użytkownik, który je otworzył, nie jest już zalogowany.</translation>
    </message>
    <message>
        <source>The logger&apos;s password has not been given.</source>
        <translation>Nie podano hasła rejestratora.</translation>
    </message>
    <message>
        <source>Not recorded in the audit trail: %1</source>
        <translation>Nie zapisano w ścieżce audytu: %1</translation>
    </message>
    <message>
        <source>The audit trail file %1 could not be written: this action is not recorded.
%2</source>
        <translation>Nie udało się zapisać pliku ścieżki audytu %1: ta czynność nie zostanie zapisana.
%2</translation>
    </message>
    <message>
        <source>the id must be 1 to 16 letters, digits or &quot;-&quot;.</source>
        <translation>identyfikator musi mieć od 1 do 16 liter, cyfr lub znaków „-”.</translation>
    </message>
    <message>
        <source>Calibration dates not asked for: </source>
        <translation>Nie zażądano dat kalibracji: </translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Pobierz daty kalibracji: </translation>
    </message>
    <message>
        <source>Calibration dates not sent: </source>
        <translation>Nie wysłano dat kalibracji: </translation>
    </message>
    <message>
        <source>Calibration file not asked for: </source>
        <translation>Nie zażądano pliku kalibracji: </translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Otwórz pliki kalibracji</translation>
    </message>
    <message>
        <source>Calibration Files (*.ini)</source>
        <translation>Pliki kalibracji (*.ini)</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nowe współczynniki kalibracji zostaną przesłane do rejestratora przy następnej konfiguracji.</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Pobierz plik kalibracji z serwera: </translation>
    </message>
    <message>
        <source>Calibration write refused: integrity check failed</source>
        <translation>Odmowa zapisu kalibracji: kontrola integralności nie powiodła się</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration is that of %1, not of this logger&apos;s %2</source>
        <translation>Odmowa zapisu kalibracji: kalibracja należy do %1, a nie do %2 tego rejestratora</translation>
    </message>
    <message>
        <source>Calibration write refused: the calibration file was read for another kind of model; open it again with this logger current</source>
        <translation>Odmowa zapisu kalibracji: plik kalibracji został odczytany dla innego rodzaju modelu; otwórz go ponownie przy wybranym tym rejestratorze</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Zapisz kalibrację w rejestratorze: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Wyczyść kalibrację w rejestratorze: </translation>
    </message>
    <message>
        <source>Calibration file not read: %1</source>
        <translation>Nie odczytano pliku kalibracji: %1</translation>
    </message>
    <message>
        <source>Calibration file not saved: %1</source>
        <translation>Nie zapisano pliku kalibracji: %1</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Otwórz plik kalibracji wzorca</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ścieżka kalibracji rejestratora</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ścieżka PDF raportów kalibracji</translation>
    </message>
    <message>
        <source>CalReport Auto: Stoped !</source>
        <translation>Automatyczny raport kalibracji: zatrzymano!</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>Nie zapisano %1.</translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Uwaga: wybrano opcje startu, które mogą nastąpić po osiągnięciu czasu automatycznego stopu, kończącego rejestrację.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>A logger configuration is running.</source>
        <translation>Trwa konfiguracja rejestratora.</translation>
    </message>
    <message>
        <source>A firmware update is running.</source>
        <translation>Trwa aktualizacja firmware.</translation>
    </message>
    <message>
        <source>Please wait: %1 is not finished yet.</source>
        <translation>Proszę czekać: %1 jeszcze się nie zakończyło.</translation>
    </message>
    <message>
        <source>Verification Failed, Logger: </source>
        <translation>Weryfikacja nie powiodła się, rejestrator: </translation>
    </message>
    <message>
        <source>The password is longer than 16 bytes.</source>
        <translation>Hasło jest dłuższe niż 16 bajtów.</translation>
    </message>
    <message>
        <source>The sampling rate is 0: set it before configuring the logger.</source>
        <translation>Interwał pomiaru wynosi 0: ustaw go przed konfiguracją rejestratora.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>Czas automatycznego startu minął.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>Czas automatycznego stopu minął.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Konfiguracja rejestratora: </translation>
    </message>
    <message>
        <source>Verifying Logger: </source>
        <translation>Weryfikacja rejestratora: </translation>
    </message>
    <message>
        <source>The logger template could not be written: </source>
        <translation>Nie udało się zapisać szablonu rejestratora: </translation>
    </message>
    <message>
        <source>The logger template could not be written to the logger: </source>
        <translation>Nie udało się zapisać szablonu w rejestratorze: </translation>
    </message>
    <message>
        <source>The clock command could not be written to the logger: </source>
        <translation>Nie udało się zapisać polecenia zegara w rejestratorze: </translation>
    </message>
    <message>
        <source>File not opened: </source>
        <translation>Nie otwarto pliku: </translation>
    </message>
    <message>
        <source>not a data file of a known logger</source>
        <translation>to nie jest plik danych znanego rejestratora</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ten folder główny nie istnieje: </translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>Nie zapisano %1: %2</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Zapisano:</translation>
    </message>
    <message>
        <source>The report table holds no rows of this logger.</source>
        <translation>Tabela raportu nie zawiera wierszy tego rejestratora.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Zapisz plik jako...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Pliki tekstowe (*.txt);;Pliki Excel (*.csv);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Kopiuj wykres do schowka.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Folder główny</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Otwórz plik szablonu</translation>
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
        <translation>Koniec raportu musi następować po jego początku: %1</translation>
    </message>
    <message>
        <source>The graph shows no record of this recording.</source>
        <translation>Wykres nie pokazuje żadnego pomiaru z tego zapisu.</translation>
    </message>
    <message>
        <source>The recording could not be read again: %1</source>
        <translation>Nie udało się ponownie odczytać zapisu: %1</translation>
    </message>
    <message>
        <source>A logger&apos;s own volume is not written: %1</source>
        <translation>Własny wolumin rejestratora nie jest zapisywany: %1</translation>
    </message>
    <message>
        <source>The range is longer than the recording of: %1</source>
        <translation>Zakres jest dłuższy niż zapis rejestratora: %1</translation>
    </message>
    <message>
        <source>The text stays with %1 until it is saved.</source>
        <translation>Tekst pozostaje przy %1 do czasu zapisania.</translation>
    </message>
    <message>
        <source>The newest firmware could not be had from the update server.</source>
        <translation>Nie udało się pobrać najnowszego firmware z serwera aktualizacji.</translation>
    </message>
    <message>
        <source> - not recorded in the audit trail</source>
        <translation> - nie zapisano w ścieżce audytu</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Calibration not written: the logger changed while its calibration was fetched.</source>
        <translation>Nie zapisano kalibracji: rejestrator zmienił się podczas pobierania jego kalibracji.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Użytkownik: %3 (#%4)</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Uwaga!

Nieprawidłowe hasło, spróbuj ponownie...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ta nazwa użytkownika jest zajęta: </translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Zmiana czasu do wylogowania: %1 min</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ścieżka docelowa kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Kopia zapasowa wykonana.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Sukces</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Kopia zapasowa nie powiodła się.
Błąd</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ścieżka przywracania</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Przywracanie nie powiodło się.
Błąd</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Przywracanie zakończone.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Sukces
Uruchom program ponownie...</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>start of the reassessment range</comment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>end of the reassessment range</comment>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Reassessment: %1/%2</source>
        <translation>Ponowna ocena: %1/%2</translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Zatrzymany, gotowy do ponownego startu</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>W opóźnieniu startu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Zapis danych</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (plik)</translation>
    </message>
    <message>
        <source>The logged-in user has no right for this action.</source>
        <translation>Zalogowany użytkownik nie ma uprawnień do tej czynności.</translation>
    </message>
    <message>
        <source>Configuration Failed, Logger: </source>
        <translation>Konfiguracja nie powiodła się, rejestrator: </translation>
    </message>
    <message>
        <source>Configuration failed: </source>
        <translation>Konfiguracja nie powiodła się: </translation>
    </message>
    <message>
        <source>The maker&apos;s web site cannot be reached. Check the connection to the internet, then try again.</source>
        <translation>Nie można połączyć się z witryną producenta. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Nothing will be written into the logger.</source>
        <translation>Nic nie zostanie zapisane w rejestratorze.</translation>
    </message>
    <message>
        <source>The configuration tab does not show %1: nothing was written.</source>
        <translation>Karta konfiguracji nie pokazuje %1: nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. Nothing was written.</source>
        <translation>Opóźnienia lub sumy alarmu %1 nie można zachować przy częstotliwości próbkowania %2: wpisz krótszą wartość. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 (at most %3). Nothing was written.</source>
        <translation>Opóźnienie lub suma alarmu %1 jest dłuższa, niż rejestrator przechowuje przy częstotliwości próbkowania %2 (najwyżej %3). Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.</source>
        <translation>Opóźnienie startu %1 jest dłuższe, niż mieści pole: wpisz krótsze. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 holds no http or https address.</source>
        <translation>%1 nie zawiera adresu http ani https.</translation>
    </message>
    <message>
        <source>The home page address was not used: %1</source>
        <translation>Adres strony startowej nie został użyty: %1</translation>
    </message>
    <message>
        <source>The settings were not read; the program uses the default settings: %1</source>
        <translation>Ustawienia nie zostały odczytane; program używa ustawień domyślnych: %1</translation>
    </message>
    <message>
        <source>%1 lies in the users folder %2, which only user administration writes.</source>
        <translation>%1 znajduje się w folderze użytkowników %2, w którym zapisuje wyłącznie administracja użytkownikami.</translation>
    </message>
    <message>
        <source>%1 leads through a link into the users folder %2, which only user administration writes.</source>
        <translation>%1 prowadzi przez dowiązanie do folderu użytkowników %2, w którym zapisuje wyłącznie administracja użytkownikami.</translation>
    </message>
    <message>
        <source>%1 cannot be used: its links form a loop or a chain too long to follow.</source>
        <translation>Nie można użyć %1: jego dowiązania tworzą pętlę lub łańcuch zbyt długi, by za nim podążyć.</translation>
    </message>
    <message>
        <source>%1 cannot be used: the link %2 on its way cannot be read.</source>
        <translation>Nie można użyć %1: nie można odczytać dowiązania %2 na jego ścieżce.</translation>
    </message>
    <message>
        <source> - the readings keep their recorded interval</source>
        <translation> - odczyty zachowują zapisany interwał pomiaru</translation>
    </message>
    <message>
        <source>%1 lies in no folder for files: choose the home folder in the preferences.</source>
        <translation>%1 nie leży w żadnym folderze na pliki: wybierz folder główny w preferencjach.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Nie udało się zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 on its way is a link, not a folder</source>
        <translation>Nie można zapisać %1: folder %2 na jego ścieżce jest dowiązaniem, nie folderem</translation>
    </message>
    <message>
        <source>The profile %1 is no longer in the settings: it was removed in another window. Nothing was changed.</source>
        <translation>Profilu %1 nie ma już w ustawieniach: został usunięty w innym oknie. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.</source>
        <translation>Nie zapisano %1: zapisywana jest tylko nazwa kończąca się na .vxl, .txt, .csv lub .pdf.</translation>
    </message>
    <message>
        <source>only a logger data file ending in .vxl is opened</source>
        <translation>otwierany jest tylko plik danych rejestratora kończący się na .vxl</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not received from the server: %2</source>
        <translation>Nie otrzymano z serwera dat kalibracji %1: %2</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not taken from the server&apos;s answer: the logger was not configured.</source>
        <translation>Nie przejęto dat kalibracji %1 z odpowiedzi serwera: rejestrator nie został skonfigurowany.</translation>
    </message>
    <message>
        <source>Calibration dates of %1 not sent to the server: %2</source>
        <translation>Nie wysłano dat kalibracji %1 do serwera: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maksymalna długość hasła: 16 znaków</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>to potok nazwany (FIFO), a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>to jest dowiązanie, nie plik</translation>
    </message>
    <message>
        <source>%1; the new file is there all the same, though the disk did not confirm it</source>
        <translation>%1; nowy plik i tak tam jest, choć dysk tego nie potwierdził</translation>
    </message>
</context>
<context>
    <name>SavedRecording</name>
    <message>
        <source>the file there holds another recording, which is kept</source>
        <translation>istniejący plik zawiera inny zapis, który zostaje zachowany</translation>
    </message>
    <message>
        <source>%1 beside it may be another logger&apos;s, and is kept</source>
        <translation>%1 obok może należeć do innego rejestratora i zostaje zachowany</translation>
    </message>
    <message>
        <source>the file there may be another logger&apos;s, and is kept</source>
        <translation>istniejący plik może należeć do innego rejestratora i zostaje zachowany</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Nie można utworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>The file reads back otherwise than it was written.</source>
        <translation>Odczytany ponownie plik różni się od zapisanego.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczono przydział dysku</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest folder</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Zbyt długa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest zbyt duży</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Nieaktualny uchwyt pliku</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Brak dostępnych blokad</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Nie ma takiego urządzenia</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób jest zajęty</translation>
    </message>
</context>
<context>
    <name>TabFill</name>
    <message>
        <source>Memory Used:</source>
        <translation>Użyta pamięć:</translation>
    </message>
</context>
<context>
    <name>UnfinishedWrite</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1.</source>
        <translation>Nie można zablokować %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Nie można zablokować %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
</TS>
