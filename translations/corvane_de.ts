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
        <translation>Der automatische Start beim Anmelden konnte nicht eingeschaltet werden: %1</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1</source>
        <translation>Der automatische Start beim Anmelden konnte nicht ausgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s path, and why it could not be read or changed.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another program and was left as it is</source>
        <translation>%1 gehört zu einem anderen Programm und wurde nicht verändert</translation>
    </message>
    <message>
        <source>%1: not a program path</source>
        <translation>%1: kein Programmpfad</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER\%1\CorVane: %2</source>
        <translation>HKEY_CURRENT_USER\%1\CorVane: %2</translation>
    </message>
    <message>
        <source>secure random source failed</source>
        <translation>die sichere Zufallsquelle ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>encryption failed</source>
        <translation>die Verschlüsselung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>message authentication failed</source>
        <translation>die Nachrichtenauthentifizierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>HMAC-SHA-256 failed</source>
        <translation>HMAC-SHA-256 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 seconds; nothing was saved</source>
        <translation>%1 war %2 Sekunden lang von einem anderen Programm gesperrt; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>%1 stayed in place for %2 seconds: another copy of CorVane is saving, or one that stopped left it (remove it if no copy runs); nothing was saved</source>
        <translation>%1 blieb %2 Sekunden lang bestehen: Entweder speichert gerade eine andere laufende Kopie von CorVane, oder eine beendete Kopie hat die Datei zurückgelassen (löschen Sie sie, wenn keine andere Kopie läuft); es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>another program kept removing the lock file beside %1; nothing was saved</source>
        <translation>ein anderes Programm hat die Sperrdatei neben %1 immer wieder entfernt; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <extracomment>&quot;open&quot;, &quot;stat&quot; and the like name the failed system call; %1 is a path.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>stat %1: %2</source>
        <translation>die Dateiinformationen von %1 konnten nicht abgefragt werden: %2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>sync %1: %2</source>
        <translation>%1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>close %1: %2</source>
        <translation>%1 konnte nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>%1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>rename %1 %2: %3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written</source>
        <translation>%1 ist keine reguläre Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>chmod %1: %2</source>
        <translation>die Zugriffsrechte von %1 konnten nicht geändert werden: %2</translation>
    </message>
    <message>
        <source>readlink %1: %2</source>
        <translation>das Ziel der Verknüpfung %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is not a regular file; nothing was written</source>
        <translation>%1 verweist auf %2, und das ist keine reguläre Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>owner-only access: %1</source>
        <translation>der Zugriff konnte nicht auf den Eigentümer beschränkt werden: %1</translation>
    </message>
    <message>
        <source>%1 is read-only (its Read-only attribute is set); nothing was written</source>
        <translation>%1 ist schreibgeschützt (das Attribut „Schreibgeschützt“ ist gesetzt); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>rename %1 %2: %3 (another program keeps the file open; close it and try again)</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3 (ein anderes Programm hält die Datei geöffnet; schließen Sie es und versuchen Sie es erneut)</translation>
    </message>
    <message>
        <source>%1 is a link; refusing to lock through it</source>
        <translation>%1 ist eine Verknüpfung; darüber wird keine Sperre gesetzt</translation>
    </message>
    <message>
        <source>%1: the file system does not support file locks</source>
        <translation>%1: das Dateisystem unterstützt keine Dateisperren</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>A value read from a settings file; fills %1 of &quot;json: cannot read %1 ...&quot;.</extracomment>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>eine Zahl außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected end of the text</source>
        <translation>json: Zeile %1, Spalte %2: unerwartetes Ende des Textes</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected &apos;%3&apos;</source>
        <translation>json: Zeile %1, Spalte %2: unerwartetes Zeichen &apos;%3&apos;</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected byte 0x%3</source>
        <translation>json: Zeile %1, Spalte %2: unerwartetes Byte 0x%3</translation>
    </message>
    <message>
        <source>json: line %1, column %2: invalid UTF-8 byte 0x%3</source>
        <translation>json: Zeile %1, Spalte %2: ungültiges UTF-8-Byte 0x%3</translation>
    </message>
    <message>
        <source>json: invalid NUL byte at offset %1</source>
        <translation>json: ungültiges NUL-Byte an Position %1</translation>
    </message>
    <message>
        <source>json: binary values are not JSON</source>
        <translation>json: Binärwerte sind kein JSON</translation>
    </message>
    <message>
        <source>json: cannot read %1 where an object is expected</source>
        <translation>json: erwartet wird ein Objekt, gefunden wurde %1</translation>
    </message>
    <message>
        <source>json: cannot read %1 where an array is expected</source>
        <translation>json: erwartet wird ein Array, gefunden wurde %1</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a boolean</source>
        <translation>json: &quot;%2&quot; erwartet einen Wahrheitswert, gefunden wurde %1</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes an integer</source>
        <translation>json: &quot;%2&quot; erwartet eine ganze Zahl, gefunden wurde %1</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a string</source>
        <translation>json: &quot;%2&quot; erwartet eine Zeichenkette, gefunden wurde %1</translation>
    </message>
    <message>
        <source>json: %1</source>
        <translation>json: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8: %1</source>
        <translation>kein gültiges UTF-8: %1</translation>
    </message>
    <message>
        <source>Argon2id parameters out of range</source>
        <translation>Argon2id-Parameter außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>out of memory: Argon2id&apos;s %1 MiB could not be reserved</source>
        <translation>nicht genügend Arbeitsspeicher: die %1 MiB für Argon2id konnten nicht reserviert werden</translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. It must consist of 4 digits.</source>
        <translation>Leider gibt es ein Problem mit Ihrer PIN. Sie muss aus 4 Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. You can only use numbers and it must be 4 digits in length.</source>
        <translation>Leider gibt es ein Problem mit Ihrer PIN. Sie darf nur Ziffern enthalten und muss 4 Stellen lang sein.</translation>
    </message>
    <message>
        <source>Sorry, Your PIN number cannot be 0000!</source>
        <translation>Ihre PIN darf leider nicht 0000 sein!</translation>
    </message>
    <message>
        <source>You appear to have forgotten to enter your master password!</source>
        <translation>Sie haben anscheinend vergessen, Ihr Master-Passwort einzugeben!</translation>
    </message>
    <message>
        <source>Warning: We recommend that your master password is at least 8 characters in length. It&apos;s the only one you&apos;ll need to remember - so make it good!</source>
        <translation>Warnung: Wir empfehlen ein Master-Passwort mit mindestens 8 Zeichen. Es ist das einzige, das Sie sich merken müssen – wählen Sie also ein gutes!</translation>
    </message>
    <message>
        <source>Sorry, the password length cannot be more than 1024 characters.</source>
        <translation>Das Passwort darf leider nicht länger als 1024 Zeichen sein.</translation>
    </message>
    <message>
        <source>Sorry, Argon2id (v3) passwords must be at least 2 characters long.</source>
        <translation>Passwörter mit Argon2id (v3) müssen leider mindestens 2 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>the crypto library cannot compute HMAC-SHA-256</source>
        <translation>die Kryptobibliothek kann HMAC-SHA-256 nicht berechnen</translation>
    </message>
    <message>
        <source>the Argon2id derivation failed: %1</source>
        <translation>die Argon2id-Ableitung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>self-test failed: %1</source>
        <translation>der Selbsttest ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>self-test failed: CorVane&apos;s own %1 gives a wrong answer; this build or this CPU is faulty</source>
        <translation>der Selbsttest ist fehlgeschlagen: CorVanes eigene Umsetzung von %1 liefert ein falsches Ergebnis; dieser Build oder dieser Prozessor ist fehlerhaft</translation>
    </message>
    <message>
        <source>%1 is damaged: at %2 bytes it is too short to be an account store</source>
        <translation>%1 ist beschädigt: Mit %2 Bytes ist die Datei zu kurz für einen Kontenspeicher</translation>
    </message>
    <message>
        <source>wrong passcode/PIN or corrupt store</source>
        <translation>falsches Master-Passwort bzw. falsche PIN oder beschädigter Kontenspeicher</translation>
    </message>
    <message>
        <source>the account store file was changed by another program and no longer opens with this passcode and PIN; nothing was saved</source>
        <translation>die Datei des Kontenspeichers wurde von einem anderen Programm geändert und lässt sich mit diesem Master-Passwort und dieser PIN nicht mehr öffnen; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>the account store is closed</source>
        <translation>der Kontenspeicher ist geschlossen</translation>
    </message>
    <message>
        <source>open store: %1</source>
        <translation>der Kontenspeicher konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>store key derivation failed: %1</source>
        <translation>die Ableitung des Kontenspeicher-Schlüssels ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>invalid store key</source>
        <translation>ungültiger Kontenspeicher-Schlüssel</translation>
    </message>
    <message>
        <source>ciphertext too short</source>
        <translation>die verschlüsselten Daten sind zu kurz</translation>
    </message>
    <message>
        <source>crypto self-test failed: the crypto library fails AES-256-GCM</source>
        <translation>der Krypto-Selbsttest ist fehlgeschlagen: die Kryptobibliothek liefert bei AES-256-GCM falsche Ergebnisse</translation>
    </message>
    <message>
        <source>invalid time &quot;%1&quot;: expected RFC 3339</source>
        <translation>ungültige Zeitangabe &quot;%1&quot;: erwartet wird RFC 3339</translation>
    </message>
    <message>
        <source>%1 earlier copies are kept already</source>
        <translation>es werden bereits %1 frühere Kopien aufbewahrt</translation>
    </message>
    <message>
        <source>%1; the settings were not saved, so that it is not lost</source>
        <translation>%1; die Einstellungen wurden nicht gespeichert, damit die Datei nicht verloren geht</translation>
    </message>
    <message>
        <source>%1 is malformed and no copy of it could be kept (%2); the settings were not saved, so that it is not lost: move it away or repair it, then save again</source>
        <translation>%1 ist fehlerhaft, und es konnte keine Kopie davon aufbewahrt werden (%2); die Einstellungen wurden nicht gespeichert, damit die Datei nicht verloren geht: Verschieben oder reparieren Sie sie und speichern Sie dann erneut</translation>
    </message>
    <message>
        <source>%1 is malformed (%2) and could not be kept: %3</source>
        <translation>%1 ist fehlerhaft (%2) und konnte nicht aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>%1 is malformed (%2); it was kept as %3</source>
        <translation>%1 ist fehlerhaft (%2); die Datei wurde als %3 aufbewahrt</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>down triangle</source>
        <translation>umgekehrtes Dreieck</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>x</source>
        <translation>X</translation>
    </message>
    <message>
        <source>half circle</source>
        <translation>Halbkreis</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Musiknote</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Pink</translation>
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
        <translation>%2 in %1</translation>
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
