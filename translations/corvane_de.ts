<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About CorVane</source>
        <translation>Über CorVane</translation>
    </message>
    <message>
        <source>CorVane logo</source>
        <translation>CorVane-Logo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>CorVane Password Manager</source>
        <translation>CorVane Passwort-Manager</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Remember just one password and a PIN
for all the passwords you&apos;ll ever need!</source>
        <translation>Merken Sie sich nur ein Passwort und eine PIN
für alle Passwörter, die Sie je brauchen!</translation>
    </message>
</context>
<context>
    <name>AccountList</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Special Chars</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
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
        <source>Argon2id (v3)</source>
        <translation>Argon2id (v3)</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>Legacy</translation>
    </message>
</context>
<context>
    <name>CachePrompt</name>
    <message>
        <source>Password caching</source>
        <translation>Passwort zwischenspeichern</translation>
    </message>
    <message>
        <source>Would you like CorVane to remember your password and PIN whilst it is running?</source>
        <translation>Soll CorVane sich Ihr Master-Passwort und Ihre PIN merken, solange es läuft?</translation>
    </message>
    <message>
        <source>This is only recommended on a private computer.</source>
        <translation>Dies wird nur auf einem privaten Computer empfohlen.</translation>
    </message>
    <message>
        <source>CorVane will NEVER save your password or PIN.</source>
        <translation>CorVane speichert Ihr Master-Passwort und Ihre PIN NIEMALS.</translation>
    </message>
    <message>
        <source>&amp;Save my response on this computer and don&apos;t ask again.</source>
        <translation>&amp;Antwort auf diesem Computer speichern und nicht mehr fragen.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>your choice was not saved, so it holds only until CorVane quits: %1</source>
        <translation>die Auswahl wurde nicht gespeichert und gilt daher nur, bis CorVane beendet wird: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>(Select one)</source>
        <translation>(Bitte auswählen)</translation>
    </message>
    <message>
        <source>Legacy (v1/v2 compatible)</source>
        <translation>Legacy (v1/v2-kompatibel)</translation>
    </message>
    <message>
        <source>Argon2id (v3, recommended)</source>
        <translation>Argon2id (v3, empfohlen)</translation>
    </message>
    <message>
        <source>Legacy (8 characters)</source>
        <translation>Legacy (8 Zeichen)</translation>
    </message>
    <message>
        <source>Recommended (16 characters)</source>
        <translation>Empfohlen (16 Zeichen)</translation>
    </message>
    <message>
        <source>WiFi / Encryption (64 characters)</source>
        <translation>WiFi / Verschlüsselung (64 Zeichen)</translation>
    </message>
    <message>
        <source>Custom (specify length)</source>
        <translation>Benutzerdefiniert (Länge angeben)</translation>
    </message>
</context>
<context>
    <name>SecretEntry</name>
    <message>
        <source>Show or hide (%1)</source>
        <translation>Anzeigen oder verbergen (%1)</translation>
    </message>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 anzeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>CorVane Account Summary</source>
        <translation>CorVane-Kontenübersicht</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Sonderz.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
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
        <source>Argon2id</source>
        <translation>Argon2id</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>Legacy</translation>
    </message>
    <message>
        <source>Note: passwords are NOT stored — regenerate using your passcode and PIN.</source>
        <translation>Hinweis: Passwörter werden NICHT gespeichert – generieren Sie sie mit Ihrem Master-Passwort und Ihrer PIN neu.</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über CorVane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AccountListWindow</name>
    <message>
        <source>Account List</source>
        <translation>Kontenliste</translation>
    </message>
    <message>
        <source>Search accounts…</source>
        <translation>Konten durchsuchen…</translation>
    </message>
    <message>
        <source>Search accounts</source>
        <translation>Konten durchsuchen</translation>
    </message>
    <message>
        <source>Show &amp;all versions</source>
        <translation>&amp;Alle Versionen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Print Summary</source>
        <translation>Übersicht &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CustomLengthRow</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>A length from %1 to %2 characters</source>
        <translation>Eine Länge von %1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>Lengt&amp;h:</source>
        <translation>Lä&amp;nge:</translation>
    </message>
</context>
<context>
    <name>corvane::ui::FingerprintBadge</name>
    <message>
        <source>Your passcode fingerprint: if it looks different from usual, check for a typo.</source>
        <translation>Fingerabdruck Ihres Master-Passworts: Sieht er anders aus als sonst, prüfen Sie die Eingabe auf Tippfehler.</translation>
    </message>
    <message>
        <source>Passcode fingerprint</source>
        <translation>Fingerabdruck des Master-Passworts</translation>
    </message>
    <message>
        <source>No fingerprint: %1</source>
        <translation>Kein Fingerabdruck: %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>The account store did not open with this passcode and PIN. Check them for a typo.</source>
        <translation>Der Kontenspeicher ließ sich mit diesem Master-Passwort und dieser PIN nicht öffnen. Prüfen Sie beide auf Tippfehler.</translation>
    </message>
    <message>
        <source>The account store could not be read: %1</source>
        <translation>Der Kontenspeicher konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Generating the password</source>
        <translation>Passwort wird generiert</translation>
    </message>
    <message>
        <source>Password problem</source>
        <translation>Problem mit dem Passwort</translation>
    </message>
    <message>
        <source>Password in clipboard</source>
        <translation>Passwort in der Zwischenablage</translation>
    </message>
    <message>
        <source>The password has been copied to your clipboard.</source>
        <translation>Das Passwort wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>For security reasons, the clipboard will be wiped in %1 seconds.</source>
        <translation>Aus Sicherheitsgründen wird die Zwischenablage in %1 Sekunden geleert.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <translation>Diese Meldung &amp;nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saving the account information</source>
        <translation>Kontodaten werden gespeichert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Account information saved.</source>
        <translation>Kontodaten gespeichert.</translation>
    </message>
    <message>
        <source>CorVane Password Manager</source>
        <translation>CorVane Passwort-Manager</translation>
    </message>
    <message>
        <source>e.g. gmail.com</source>
        <translation>z. B. gmail.com</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Next password version (%1)</source>
        <translation>Nächste Passwortversion (%1)</translation>
    </message>
    <message>
        <source>Next password version</source>
        <translation>Nächste Passwortversion</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Master passcode</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>4-digit PIN</source>
        <translation>4-stellige PIN</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Password Type</source>
        <translation>Passworttyp</translation>
    </message>
    <message>
        <source>Include special characters (@%+...)</source>
        <translation>Sonderzeichen verwenden (@%+...)</translation>
    </message>
    <message>
        <source>&amp;Generate Password</source>
        <translation>Passwort &amp;generieren</translation>
    </message>
    <message>
        <source>Your generated password</source>
        <translation>Ihr generiertes Passwort</translation>
    </message>
    <message>
        <source>&amp;Copy Password to Clipboard</source>
        <translation>In &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Account Info</source>
        <translation>Kontodaten &amp;speichern</translation>
    </message>
    <message>
        <source>Account &amp;List</source>
        <translation>Konten&amp;liste</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>&amp;Passcode</source>
        <translation>&amp;Master-Passwort</translation>
    </message>
    <message>
        <source>P&amp;IN</source>
        <translation>P&amp;IN</translation>
    </message>
    <message>
        <source>Algo&amp;rithm</source>
        <translation>Algo&amp;rithmus</translation>
    </message>
    <message>
        <source>Password &amp;Type</source>
        <translation>Passwort&amp;typ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Your generated password:</source>
        <translation>Ihr generiertes Passwort:</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>The account store opens once your passcode and PIN are typed.</source>
        <translation>Der Kontenspeicher wird geöffnet, sobald Master-Passwort und PIN eingegeben sind.</translation>
    </message>
    <message>
        <source>The account store is switched off in Settings.</source>
        <translation>Der Kontenspeicher ist in den Einstellungen ausgeschaltet.</translation>
    </message>
    <message>
        <source>CorVane will stay in your system tray. Click on the icon to re-open at any time.</source>
        <translation>CorVane bleibt im Infobereich der Taskleiste. Klicken Sie auf das Symbol, um es jederzeit wieder zu öffnen.</translation>
    </message>
    <message>
        <source>the next change of a setting writes a new preferences file.</source>
        <translation>die nächste Änderung einer Einstellung legt eine neue Einstellungsdatei an.</translation>
    </message>
    <message>
        <source>changed settings are not saved until that file is moved away or repaired.</source>
        <translation>geänderte Einstellungen werden erst gespeichert, wenn diese Datei verschoben oder repariert wurde.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>CorVane could not read its preferences: %1.

It starts with blank settings; %2</source>
        <translation>CorVane konnte seine Einstellungen nicht lesen: %1.

Es startet mit leeren Einstellungen; %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StoreSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Enable encrypted account store</source>
        <translation>Verschlüsselten Kontenspeicher aktivieren</translation>
    </message>
    <message>
        <source>Store Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>The store unlocks automatically using your passcode and PIN when you generate a password.</source>
        <translation>Der Kontenspeicher wird beim Generieren eines Passworts automatisch mit Ihrem Master-Passwort und Ihrer PIN entsperrt.</translation>
    </message>
    <message>
        <source>Default Password Type</source>
        <translation>Standard-Passworttyp</translation>
    </message>
    <message>
        <source>Include &amp;special characters by default</source>
        <translation>Standardmäßig &amp;Sonderzeichen verwenden</translation>
    </message>
    <message>
        <source>Default Algorithm</source>
        <translation>Standard-Algorithmus</translation>
    </message>
    <message>
        <source>Clipboard Wipe Delay</source>
        <translation>Zwischenablage leeren nach</translation>
    </message>
    <message>
        <source>Start CorVane when you log in</source>
        <translation>CorVane beim Anmelden starten</translation>
    </message>
    <message>
        <source>%1 belongs to another program; CorVane leaves it as it is.</source>
        <translation>%1 gehört zu einem anderen Programm; CorVane lässt es unverändert.</translation>
    </message>
    <message>
        <source>&amp;Account Store</source>
        <translation>&amp;Kontenspeicher</translation>
    </message>
    <message>
        <source>Store &amp;Location</source>
        <translation>Speicher&amp;ort</translation>
    </message>
    <message>
        <source>Default Password &amp;Type</source>
        <translation>Standard-Passwort&amp;typ</translation>
    </message>
    <message>
        <source>Default Al&amp;gorithm</source>
        <translation>Standard-Al&amp;gorithmus</translation>
    </message>
    <message>
        <source>&amp;Clipboard Wipe Delay</source>
        <translation>&amp;Zwischenablage leeren nach</translation>
    </message>
    <message>
        <source>Start at Log&amp;in</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>&amp;Einstellungen speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SummaryWindow</name>
    <message>
        <source>Account Summary (Printable)</source>
        <translation>Kontenübersicht (druckbar)</translation>
    </message>
    <message>
        <source>Account summary</source>
        <translation>Kontenübersicht</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Save as Text…</source>
        <translation>Als &amp;Text speichern…</translation>
    </message>
    <message>
        <source>Save Summary as Text</source>
        <translation>Übersicht als Text speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
</TS>
