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
    <name>Message</name>
    <message>
        <source>Start at Login could not be turned on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s path, and the system&apos;s reason it could not be changed.
----------
The store file&apos;s path, and why its records could not be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another program and was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a program path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER\%1\CorVane: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secure random source failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encryption failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message authentication failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMAC-SHA-256 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 seconds; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stayed in place for %2 seconds: another copy of CorVane is saving, or one that stopped left it (remove it if no copy runs); nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept removing the lock file beside %1; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <extracomment>&quot;open&quot;, &quot;stat&quot; and the like name the failed system call; %1 is a path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stat %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename %1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chmod %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>readlink %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leads to %2, which is not a regular file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link; refusing to lock through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not support file locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner-only access: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only (its Read-only attribute is set); nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename %1 %2: %3 (another program keeps the file open; close it and try again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link; refusing to lock through it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file system does not support file locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>A value read from a settings file; fills %1 of &quot;json: cannot read %1 ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected end of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected byte 0x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: line %1, column %2: invalid UTF-8 byte 0x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: invalid NUL byte at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: binary values are not JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: cannot read %1 where an object is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: cannot read %1 where an array is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes an integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid UTF-8: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argon2id parameters out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory: Argon2id&apos;s %1 MiB could not be reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. It must consist of 4 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. You can only use numbers and it must be 4 digits in length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Your PIN number cannot be 0000!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You appear to have forgotten to enter your master password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: We recommend that your master password is at least 8 characters in length. It&apos;s the only one you&apos;ll need to remember - so make it good!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the password length cannot be more than 1024 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Argon2id (v3) passwords must be at least 2 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the crypto library cannot compute HMAC-SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Argon2id derivation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-test failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-test failed: CorVane&apos;s own %1 gives a wrong answer; this build or this CPU is faulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: at %2 bytes it is too short to be an account store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong passcode/PIN or corrupt store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the account store file was changed by another program and no longer opens with this passcode and PIN; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the account store is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store key derivation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid store key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ciphertext too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crypto self-test failed: the crypto library fails AES-256-GCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid time &quot;%1&quot;: expected RFC 3339</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 earlier copies are kept already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the settings were not saved, so that it is not lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is malformed and no copy of it could be kept (%2); the settings were not saved, so that it is not lost: move it away or repair it, then save again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is malformed (%2) and could not be kept: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is malformed (%2); it was kept as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>%1 %2</source>
        <extracomment>A coloured symbol of the passcode fingerprint, read out: %1 a colour, %2 a symbol.</extracomment>
        <translation type="unfinished">%1 s {1 %2?}</translation>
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
