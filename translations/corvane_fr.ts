<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About CorVane</source>
        <translation>À propos de CorVane</translation>
    </message>
    <message>
        <source>CorVane logo</source>
        <translation>Logo de CorVane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>CorVane Password Manager</source>
        <translation>Gestionnaire de mots de passe CorVane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Remember just one password and a PIN
for all the passwords you&apos;ll ever need!</source>
        <translation>Retenez un seul mot de passe et un PIN
pour tous les mots de passe dont vous aurez besoin&#xa0;!</translation>
    </message>
</context>
<context>
    <name>AccountList</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Special Chars</source>
        <translation>Car. spéciaux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Argon2id (v3)</source>
        <translation>Argon2id (v3)</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>Ancien</translation>
    </message>
</context>
<context>
    <name>CachePrompt</name>
    <message>
        <source>Password caching</source>
        <translation>Mémorisation du mot de passe</translation>
    </message>
    <message>
        <source>Would you like CorVane to remember your password and PIN whilst it is running?</source>
        <translation>Voulez-vous que CorVane mémorise votre mot de passe maître
et votre PIN pendant son fonctionnement&#xa0;?</translation>
    </message>
    <message>
        <source>This is only recommended on a private computer.</source>
        <translation>Ceci n&apos;est recommandé que sur un ordinateur personnel.</translation>
    </message>
    <message>
        <source>CorVane will NEVER save your password or PIN.</source>
        <translation>CorVane n&apos;enregistrera JAMAIS votre mot de passe maître ni votre PIN.</translation>
    </message>
    <message>
        <source>&amp;Save my response on this computer and don&apos;t ask again.</source>
        <translation>&amp;Enregistrer ma réponse sur cet ordinateur et ne plus demander.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>your choice was not saved, so it holds only until CorVane quits: %1</source>
        <translation>votre choix n&apos;a pas été enregistré&#xa0;; il ne vaut donc que jusqu&apos;à la fermeture de CorVane&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Start at Login could not be turned on: %1</source>
        <translation>Le lancement à la connexion n&apos;a pas pu être activé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1</source>
        <translation>Le lancement à la connexion n&apos;a pas pu être désactivé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s path, and why it could not be read or changed.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another program and was left as it is</source>
        <translation>%1 est géré par un autre programme et a été laissé tel quel</translation>
    </message>
    <message>
        <source>%1: not a program path</source>
        <translation>%1&#xa0;: ce n&apos;est pas le chemin d&apos;un programme</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER\%1\CorVane: %2</source>
        <translation>HKEY_CURRENT_USER\%1\CorVane&#xa0;: %2</translation>
    </message>
    <message>
        <source>secure random source failed</source>
        <translation>la source d&apos;aléa sécurisée a échoué</translation>
    </message>
    <message>
        <source>encryption failed</source>
        <translation>le chiffrement a échoué</translation>
    </message>
    <message>
        <source>message authentication failed</source>
        <translation>l&apos;authentification du message a échoué</translation>
    </message>
    <message>
        <source>HMAC-SHA-256 failed</source>
        <translation>échec de HMAC-SHA-256</translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 seconds; nothing was saved</source>
        <translation>%1 est resté verrouillé par un autre programme pendant %2&#xa0;secondes&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>%1 stayed in place for %2 seconds: another copy of CorVane is saving, or one that stopped left it (remove it if no copy runs); nothing was saved</source>
        <translation>%1 est resté en place pendant %2&#xa0;secondes&#xa0;: une autre instance de CorVane est en train d&apos;enregistrer, ou une instance arrêtée l&apos;a laissé (supprimez-le si aucune instance n&apos;est en cours d&apos;exécution)&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>another program kept removing the lock file beside %1; nothing was saved</source>
        <translation>un autre programme n&apos;a cessé de supprimer le fichier de verrouillage placé à côté de %1&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <extracomment>&quot;open&quot;, &quot;stat&quot; and the like name the failed system call; %1 is a path.</extracomment>
        <translation>ouverture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>stat %1: %2</source>
        <translation>lecture des informations de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>read %1: %2</source>
        <translation>lecture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>écriture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sync %1: %2</source>
        <translation>synchronisation de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>close %1: %2</source>
        <translation>fermeture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>verrouillage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>rename %1 %2: %3</source>
        <translation>renommage de %1 en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 dépasse %2&#xa0;octets</translation>
    </message>
    <message>
        <source>chmod %1: %2</source>
        <translation>modification des droits de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>readlink %1: %2</source>
        <translation>lecture du lien %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is not a regular file; nothing was written</source>
        <translation>%1 mène à %2, qui n&apos;est pas un fichier ordinaire&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>owner-only access: %1</source>
        <translation>accès réservé au propriétaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is read-only (its Read-only attribute is set); nothing was written</source>
        <translation>%1 est en lecture seule (son attribut Lecture seule est activé)&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>rename %1 %2: %3 (another program keeps the file open; close it and try again)</source>
        <translation>renommage de %1 en %2&#xa0;: %3 (un autre programme garde le fichier ouvert&#xa0;; fermez-le et réessayez)</translation>
    </message>
    <message>
        <source>%1 is a link; refusing to lock through it</source>
        <translation>%1 est un lien&#xa0;; verrouillage à travers ce lien refusé</translation>
    </message>
    <message>
        <source>%1: the file system does not support file locks</source>
        <translation>%1&#xa0;: le système de fichiers ne prend pas en charge le verrouillage de fichiers</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>A value read from a settings file; fills %1 of &quot;json: cannot read %1 ...&quot;.</extracomment>
        <translation>la valeur null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booléen</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>un nombre hors limites</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected end of the text</source>
        <translation>json: ligne %1, colonne %2&#xa0;: fin du texte inattendue</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected &apos;%3&apos;</source>
        <translation>json: ligne %1, colonne %2&#xa0;: «&#xa0;%3&#xa0;» inattendu</translation>
    </message>
    <message>
        <source>json: line %1, column %2: unexpected byte 0x%3</source>
        <translation>json: ligne %1, colonne %2&#xa0;: octet 0x%3 inattendu</translation>
    </message>
    <message>
        <source>json: line %1, column %2: invalid UTF-8 byte 0x%3</source>
        <translation>json: ligne %1, colonne %2&#xa0;: octet UTF-8 0x%3 non valide</translation>
    </message>
    <message>
        <source>json: invalid NUL byte at offset %1</source>
        <translation>json: octet NUL non valide à la position %1</translation>
    </message>
    <message>
        <source>json: binary values are not JSON</source>
        <translation>json: les valeurs binaires ne sont pas du JSON</translation>
    </message>
    <message>
        <source>json: cannot read %1 where an object is expected</source>
        <translation>json: impossible de lire %1 là où un objet est attendu</translation>
    </message>
    <message>
        <source>json: cannot read %1 where an array is expected</source>
        <translation>json: impossible de lire %1 là où un tableau est attendu</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a boolean</source>
        <translation>json: impossible de lire %1 dans «&#xa0;%2&#xa0;», qui attend un booléen</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes an integer</source>
        <translation>json: impossible de lire %1 dans «&#xa0;%2&#xa0;», qui attend un entier</translation>
    </message>
    <message>
        <source>json: cannot read %1 into &quot;%2&quot;, which takes a string</source>
        <translation>json: impossible de lire %1 dans «&#xa0;%2&#xa0;», qui attend une chaîne</translation>
    </message>
    <message>
        <source>json: %1</source>
        <translation>json: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8: %1</source>
        <translation>UTF-8 non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Argon2id parameters out of range</source>
        <translation>paramètres Argon2id hors limites</translation>
    </message>
    <message>
        <source>out of memory: Argon2id&apos;s %1 MiB could not be reserved</source>
        <translation>mémoire insuffisante&#xa0;: les %1&#xa0;Mio nécessaires à Argon2id n&apos;ont pas pu être réservés</translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. It must consist of 4 digits.</source>
        <translation>Désolé, votre PIN pose problème. Il doit comporter 4&#xa0;chiffres.</translation>
    </message>
    <message>
        <source>Sorry, there&apos;s a problem with your PIN. You can only use numbers and it must be 4 digits in length.</source>
        <translation>Désolé, votre PIN pose problème. Il ne peut contenir que des chiffres et doit en comporter exactement 4.</translation>
    </message>
    <message>
        <source>Sorry, Your PIN number cannot be 0000!</source>
        <translation>Désolé, votre PIN ne peut pas être 0000&#xa0;!</translation>
    </message>
    <message>
        <source>You appear to have forgotten to enter your master password!</source>
        <translation>Vous semblez avoir oublié de saisir votre mot de passe maître&#xa0;!</translation>
    </message>
    <message>
        <source>Warning: We recommend that your master password is at least 8 characters in length. It&apos;s the only one you&apos;ll need to remember - so make it good!</source>
        <translation>Attention&#xa0;: nous vous recommandons un mot de passe maître d&apos;au moins 8&#xa0;caractères. C&apos;est le seul que vous aurez à retenir, alors choisissez-le bien&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, the password length cannot be more than 1024 characters.</source>
        <translation>Désolé, la longueur du mot de passe ne peut pas dépasser 1024&#xa0;caractères.</translation>
    </message>
    <message>
        <source>Sorry, Argon2id (v3) passwords must be at least 2 characters long.</source>
        <translation>Désolé, les mots de passe Argon2id (v3) doivent comporter au moins 2&#xa0;caractères.</translation>
    </message>
    <message>
        <source>the crypto library cannot compute HMAC-SHA-256</source>
        <translation>la bibliothèque cryptographique ne sait pas calculer HMAC-SHA-256</translation>
    </message>
    <message>
        <source>the Argon2id derivation failed: %1</source>
        <translation>la dérivation Argon2id a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>self-test failed: %1</source>
        <translation>échec de l&apos;autotest&#xa0;: %1</translation>
    </message>
    <message>
        <source>self-test failed: CorVane&apos;s own %1 gives a wrong answer; this build or this CPU is faulty</source>
        <translation>échec de l&apos;autotest&#xa0;: l&apos;implémentation de %1 propre à CorVane donne un résultat erroné&#xa0;; cette version du programme ou ce processeur est défectueux</translation>
    </message>
    <message>
        <source>%1 is damaged: at %2 bytes it is too short to be an account store</source>
        <translation>%1 est endommagé&#xa0;: avec %2&#xa0;octets, il est trop court pour être un coffre des comptes</translation>
    </message>
    <message>
        <source>wrong passcode/PIN or corrupt store</source>
        <translation>mot de passe maître/PIN erroné ou coffre corrompu</translation>
    </message>
    <message>
        <source>the account store file was changed by another program and no longer opens with this passcode and PIN; nothing was saved</source>
        <translation>le fichier du coffre des comptes a été modifié par un autre programme et ne s&apos;ouvre plus avec ce mot de passe maître et ce PIN&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>the account store is closed</source>
        <translation>le coffre des comptes est fermé</translation>
    </message>
    <message>
        <source>open store: %1</source>
        <translation>ouverture du coffre&#xa0;: %1</translation>
    </message>
    <message>
        <source>store key derivation failed: %1</source>
        <translation>la dérivation de la clé du coffre a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>invalid store key</source>
        <translation>clé du coffre non valide</translation>
    </message>
    <message>
        <source>ciphertext too short</source>
        <translation>texte chiffré trop court</translation>
    </message>
    <message>
        <source>crypto self-test failed: the crypto library fails AES-256-GCM</source>
        <translation>échec de l&apos;autotest cryptographique&#xa0;: la bibliothèque cryptographique échoue sur AES-256-GCM</translation>
    </message>
    <message>
        <source>invalid time &quot;%1&quot;: expected RFC 3339</source>
        <translation>horodatage «&#xa0;%1&#xa0;» non valide&#xa0;: format RFC 3339 attendu</translation>
    </message>
    <message>
        <source>%1 earlier copies are kept already</source>
        <translation>%1&#xa0;copies antérieures sont déjà conservées</translation>
    </message>
    <message>
        <source>%1; the settings were not saved, so that it is not lost</source>
        <translation>%1&#xa0;; les paramètres n&apos;ont pas été enregistrés, pour que ce fichier ne soit pas perdu</translation>
    </message>
    <message>
        <source>%1 is malformed and no copy of it could be kept (%2); the settings were not saved, so that it is not lost: move it away or repair it, then save again</source>
        <translation>%1 est mal formé et aucune copie n&apos;a pu en être conservée (%2)&#xa0;; les paramètres n&apos;ont pas été enregistrés, pour que ce fichier ne soit pas perdu&#xa0;: déplacez-le ou réparez-le, puis enregistrez de nouveau</translation>
    </message>
    <message>
        <source>%1 is malformed (%2) and could not be kept: %3</source>
        <translation>%1 est mal formé (%2) et n&apos;a pas pu être conservé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is malformed (%2); it was kept as %3</source>
        <translation>%1 est mal formé (%2)&#xa0;; il a été conservé sous le nom %3</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>down triangle</source>
        <translation>triangle inversé</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>x</source>
        <translation>croix oblique</translation>
    </message>
    <message>
        <source>half circle</source>
        <translation>demi-cercle</translation>
    </message>
    <message>
        <source>flower</source>
        <translation>fleur</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note de musique</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>jaune d&apos;or</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>(Select one)</source>
        <translation>(Choisissez)</translation>
    </message>
    <message>
        <source>Legacy (v1/v2 compatible)</source>
        <translation>Ancien (compatible v1/v2)</translation>
    </message>
    <message>
        <source>Argon2id (v3, recommended)</source>
        <translation>Argon2id (v3, recommandé)</translation>
    </message>
    <message>
        <source>Legacy (8 characters)</source>
        <translation>Ancien (8 caractères)</translation>
    </message>
    <message>
        <source>Recommended (16 characters)</source>
        <translation>Recommandé (16 caractères)</translation>
    </message>
    <message>
        <source>WiFi / Encryption (64 characters)</source>
        <translation>WiFi / Chiffrement (64 caractères)</translation>
    </message>
    <message>
        <source>Custom (specify length)</source>
        <translation>Personnalisé (longueur au choix)</translation>
    </message>
</context>
<context>
    <name>SecretEntry</name>
    <message>
        <source>Show or hide (%1)</source>
        <translation>Afficher ou masquer (%1)</translation>
    </message>
    <message>
        <source>Show or hide %1</source>
        <translation>Afficher ou masquer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>CorVane Account Summary</source>
        <translation>Récapitulatif des comptes CorVane</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spéciaux</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Argon2id</source>
        <translation>Argon2id</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>Note: passwords are NOT stored — regenerate using your passcode and PIN.</source>
        <translation>Remarque&#xa0;: les mots de passe ne sont PAS enregistrés —
régénérez-les avec votre mot de passe maître et votre PIN.</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>corvane::ui::AccountListWindow</name>
    <message>
        <source>Account List</source>
        <translation>Liste des comptes</translation>
    </message>
    <message>
        <source>Search accounts…</source>
        <translation>Rechercher des comptes…</translation>
    </message>
    <message>
        <source>Search accounts</source>
        <translation>Rechercher des comptes</translation>
    </message>
    <message>
        <source>Show &amp;all versions</source>
        <translation>Afficher &amp;toutes les versions</translation>
    </message>
    <message>
        <source>&amp;Print Summary</source>
        <translation>&amp;Imprimer le récapitulatif</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>corvane::ui::CustomLengthRow</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>A length from %1 to %2 characters</source>
        <translation>Une longueur de %1 à %2 caractères</translation>
    </message>
    <message>
        <source>Lengt&amp;h:</source>
        <translation>Lo&amp;ngueur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>corvane::ui::FingerprintBadge</name>
    <message>
        <source>Your passcode fingerprint: if it looks different from usual, check for a typo.</source>
        <translation>Empreinte de votre mot de passe maître&#xa0;: si elle diffère de l&apos;habitude, vérifiez la saisie.</translation>
    </message>
    <message>
        <source>Passcode fingerprint</source>
        <translation>Empreinte du mot de passe maître</translation>
    </message>
    <message>
        <source>No fingerprint: %1</source>
        <translation>Pas d&apos;empreinte&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A coloured symbol of the passcode fingerprint, read out: %1 a colour, %2 a symbol.</extracomment>
        <translation>%2 en %1</translation>
    </message>
</context>
<context>
    <name>corvane::ui::MainWindow</name>
    <message>
        <source>The account store did not open with this passcode and PIN. Check them for a typo.</source>
        <translation>Le coffre des comptes ne s&apos;est pas ouvert avec ce mot de passe maître et ce PIN. Vérifiez qu&apos;ils ne contiennent pas de faute de frappe.</translation>
    </message>
    <message>
        <source>The account store could not be read: %1</source>
        <translation>Le coffre des comptes n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Generating the password</source>
        <translation>Génération du mot de passe</translation>
    </message>
    <message>
        <source>Password problem</source>
        <translation>Problème de mot de passe</translation>
    </message>
    <message>
        <source>Password in clipboard</source>
        <translation>Mot de passe dans le presse-papiers</translation>
    </message>
    <message>
        <source>The password has been copied to your clipboard.</source>
        <translation>Le mot de passe a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>For security reasons, the clipboard will be wiped in %1 seconds.</source>
        <translation>Par sécurité, le presse-papiers sera effacé dans %1&#xa0;secondes.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <translation>&amp;Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saving the account information</source>
        <translation>Enregistrement des informations du compte</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Account information saved.</source>
        <translation>Informations du compte enregistrées.</translation>
    </message>
    <message>
        <source>CorVane Password Manager</source>
        <translation>Gestionnaire de mots de passe CorVane</translation>
    </message>
    <message>
        <source>e.g. gmail.com</source>
        <translation>p. ex. gmail.com</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Next password version (%1)</source>
        <translation>Version suivante du mot de passe (%1)</translation>
    </message>
    <message>
        <source>Next password version</source>
        <translation>Version suivante du mot de passe</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Mot de passe maître</translation>
    </message>
    <message>
        <source>Master passcode</source>
        <translation>Mot de passe maître</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>4-digit PIN</source>
        <translation>PIN à 4 chiffres</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Password Type</source>
        <translation>Type de mot de passe</translation>
    </message>
    <message>
        <source>Include special characters (@%+...)</source>
        <translation>Inclure des caractères spéciaux (@%+...)</translation>
    </message>
    <message>
        <source>&amp;Generate Password</source>
        <translation>&amp;Générer le mot de passe</translation>
    </message>
    <message>
        <source>Your generated password</source>
        <translation>Votre mot de passe généré</translation>
    </message>
    <message>
        <source>&amp;Copy Password to Clipboard</source>
        <translation>Co&amp;pier le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Save Account Info</source>
        <translation>&amp;Enregistrer le compte</translation>
    </message>
    <message>
        <source>Account &amp;List</source>
        <translation>&amp;Liste des comptes</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Pa&amp;ramètres</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Compte</translation>
    </message>
    <message>
        <source>&amp;Passcode</source>
        <translation>&amp;Mot de passe maître</translation>
    </message>
    <message>
        <source>P&amp;IN</source>
        <translation>P&amp;IN</translation>
    </message>
    <message>
        <source>Algo&amp;rithm</source>
        <translation>&amp;Algorithme</translation>
    </message>
    <message>
        <source>Password &amp;Type</source>
        <translation>&amp;Type de mot de passe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Your generated password:</source>
        <translation>Votre mot de passe généré&#xa0;:</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>The account store opens once your passcode and PIN are typed.</source>
        <translation>Le coffre des comptes s&apos;ouvre dès que votre mot de passe maître et votre PIN sont saisis.</translation>
    </message>
    <message>
        <source>The account store is switched off in Settings.</source>
        <translation>Le coffre des comptes est désactivé dans les paramètres.</translation>
    </message>
    <message>
        <source>CorVane will stay in your system tray. Click on the icon to re-open at any time.</source>
        <translation>CorVane reste dans la zone de notification. Cliquez sur l&apos;icône pour le rouvrir à tout moment.</translation>
    </message>
    <message>
        <source>the next change of a setting writes a new preferences file.</source>
        <translation>la prochaine modification d&apos;un paramètre créera un nouveau fichier de préférences.</translation>
    </message>
    <message>
        <source>changed settings are not saved until that file is moved away or repaired.</source>
        <translation>les paramètres modifiés ne seront pas enregistrés tant que ce fichier n&apos;aura pas été déplacé ou réparé.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>CorVane could not read its preferences: %1.

It starts with blank settings; %2</source>
        <translation>CorVane n&apos;a pas pu lire ses préférences&#xa0;: %1.

Il démarre avec des paramètres vierges&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>corvane::ui::StoreSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Enable encrypted account store</source>
        <translation>Activer le coffre chiffré des comptes</translation>
    </message>
    <message>
        <source>Store Location</source>
        <translation>Emplacement du coffre</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>The store unlocks automatically using your passcode and PIN when you generate a password.</source>
        <translation>Le coffre se déverrouille automatiquement avec votre mot de passe maître et votre PIN lorsque vous générez un mot de passe.</translation>
    </message>
    <message>
        <source>Default Password Type</source>
        <translation>Type de mot de passe par défaut</translation>
    </message>
    <message>
        <source>Include &amp;special characters by default</source>
        <translation>Inclure les caractères &amp;spéciaux par défaut</translation>
    </message>
    <message>
        <source>Default Algorithm</source>
        <translation>Algorithme par défaut</translation>
    </message>
    <message>
        <source>Clipboard Wipe Delay</source>
        <translation>Délai d&apos;effacement du presse-papiers</translation>
    </message>
    <message>
        <source>Start CorVane when you log in</source>
        <translation>Lancer CorVane à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>%1 belongs to another program; CorVane leaves it as it is.</source>
        <translation>%1 est géré par un autre programme&#xa0;; CorVane n&apos;y touche pas.</translation>
    </message>
    <message>
        <source>&amp;Account Store</source>
        <translation>&amp;Coffre des comptes</translation>
    </message>
    <message>
        <source>Store &amp;Location</source>
        <translation>&amp;Emplacement du coffre</translation>
    </message>
    <message>
        <source>Default Password &amp;Type</source>
        <translation>&amp;Type de mot de passe par défaut</translation>
    </message>
    <message>
        <source>Default Al&amp;gorithm</source>
        <translation>&amp;Algorithme par défaut</translation>
    </message>
    <message>
        <source>&amp;Clipboard Wipe Delay</source>
        <translation>&amp;Délai d&apos;effacement du presse-papiers</translation>
    </message>
    <message>
        <source>Start at Log&amp;in</source>
        <translation>&amp;Lancer à la connexion</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>En&amp;registrer les paramètres</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>corvane::ui::SummaryWindow</name>
    <message>
        <source>Account Summary (Printable)</source>
        <translation>Récapitulatif des comptes (imprimable)</translation>
    </message>
    <message>
        <source>Account summary</source>
        <translation>Récapitulatif des comptes</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Save as Text…</source>
        <translation>&amp;Enregistrer en texte…</translation>
    </message>
    <message>
        <source>Save Summary as Text</source>
        <translation>Enregistrer le récapitulatif en texte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
</TS>
