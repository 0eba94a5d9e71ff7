<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Σχετικά με το mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Έκδοση &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Πνευματικά δικαιώματα © 2014-2026 Οι προγραμματιστές του mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Αυτό είναι πειραματικό λογισμικό.

Διανέμεται με την άδεια λογισμικού MIT, δείτε το συνοδευτικό αρχείο COPYING.

Το προϊόν αυτό περιλαμβάνει λογισμικό που αναπτύχθηκε από το OpenSSL Project για χρήση στο OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Αυτές είναι οι διευθύνσεις mosVantrel σας για λήψη πληρωμών. Μπορείτε να δίνετε διαφορετική διεύθυνση σε κάθε αποστολέα, ώστε να ξέρετε ποιος σας πληρώνει.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Διπλό κλικ για επεξεργασία της διεύθυνσης ή της ετικέτας</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Δημιουργία νέας διεύθυνσης</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Νέα διεύθυνση</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Αντιγραφή της επιλεγμένης διεύθυνσης στο πρόχειρο</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Αντι&amp;γραφή διεύθυνσης</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Εμφάνιση κωδικού &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Υπογραφή μηνύματος για να αποδείξετε ότι σας ανήκει μια διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Υπογραφή μηνύματος</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Επαλήθευση μηνύματος για να βεβαιωθείτε ότι υπογράφηκε με μια συγκεκριμένη διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Επαλή&amp;θευση μηνύματος</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Διαγραφή της επιλεγμένης διεύθυνσης από τη λίστα</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Αντιγραφή &amp;ετικέτας</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Επε&amp;ξεργασία</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Εξαγωγή δεδομένων βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Αρχείο οριοθετημένο με κόμματα (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Σφάλμα εξαγωγής</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή στο αρχείο %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(χωρίς ετικέτα)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Συνθηματικό</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Εισαγάγετε το συνθηματικό</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Νέο συνθηματικό</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Επανάληψη νέου συνθηματικού</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Εμποδίζει την απλή αποστολή χρημάτων αν παραβιαστεί ο λογαριασμός του λειτουργικού συστήματος. Δεν παρέχει πραγματική ασφάλεια.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Μόνο για staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Εισαγάγετε το νέο συνθηματικό του πορτοφολιού.&lt;br/&gt;Χρησιμοποιήστε συνθηματικό με &lt;b&gt;10 ή περισσότερους τυχαίους χαρακτήρες&lt;/b&gt; ή &lt;b&gt;οκτώ ή περισσότερες λέξεις&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Κρυπτογράφηση πορτοφολιού</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Η ενέργεια αυτή χρειάζεται το συνθηματικό του πορτοφολιού για να το ξεκλειδώσει.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Ξεκλείδωμα πορτοφολιού</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Η ενέργεια αυτή χρειάζεται το συνθηματικό του πορτοφολιού για να το αποκρυπτογραφήσει.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Αποκρυπτογράφηση πορτοφολιού</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Αλλαγή συνθηματικού</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Εισαγάγετε το παλιό και το νέο συνθηματικό του πορτοφολιού.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Επιβεβαίωση κρυπτογράφησης πορτοφολιού</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Προειδοποίηση: Αν κρυπτογραφήσετε το πορτοφόλι σας και χάσετε το συνθηματικό, &lt;b&gt;ΘΑ ΧΑΣΕΤΕ ΟΛΑ ΣΑΣ ΤΑ ΝΟΜΙΣΜΑΤΑ&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να κρυπτογραφήσετε το πορτοφόλι σας;</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Η κρυπτογράφηση του πορτοφολιού απέτυχε</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Τα συνθηματικά που δώσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Το πορτοφόλι κρυπτογραφήθηκε</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Το mosVantrel θα κλείσει τώρα για να ολοκληρωθεί η κρυπτογράφηση. Να θυμάστε ότι η κρυπτογράφηση του πορτοφολιού δεν μπορεί να προστατέψει πλήρως τα νομίσματά σας από κλοπή από κακόβουλο λογισμικό που έχει μολύνει τον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>ΣΗΜΑΝΤΙΚΟ: Όλα τα προηγούμενα αντίγραφα ασφαλείας του αρχείου του πορτοφολιού σας πρέπει να αντικατασταθούν με το νέο, κρυπτογραφημένο αρχείο. Για λόγους ασφαλείας, τα προηγούμενα αντίγραφα του μη κρυπτογραφημένου αρχείου θα γίνουν άχρηστα μόλις αρχίσετε να χρησιμοποιείτε το νέο, κρυπτογραφημένο πορτοφόλι.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Η κρυπτογράφηση του πορτοφολιού απέτυχε λόγω εσωτερικού σφάλματος. Το πορτοφόλι σας δεν κρυπτογραφήθηκε.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Το ξεκλείδωμα του πορτοφολιού απέτυχε</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Το συνθηματικό που δώσατε για την αποκρυπτογράφηση του πορτοφολιού ήταν λανθασμένο.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Η αποκρυπτογράφηση του πορτοφολιού απέτυχε</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Το συνθηματικό του πορτοφολιού άλλαξε με επιτυχία.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Προειδοποίηση: Το πλήκτρο Caps Lock είναι ενεργό!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Περιηγητής μπλοκ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Πύλη&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Βίντεο&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Φόρουμ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Κοινωνικά δίκτυα&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Συνομιλία&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Εξερευνητής&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Ιστότοπος&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Μικροϊστολόγιο&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Μηνύματα&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Πίνακας&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Ιστολόγιο&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Συναλλαγές&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Εξερευνητής μπλοκ</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Μετάβαση σε μπλοκ</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Ύψος μπλοκ:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash μπλοκ:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Ρίζα Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce μπλοκ:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits μπλοκ:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Χρονοσήμανση μπλοκ:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Δυσκολία μπλοκ:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Αποκωδικοποίηση συναλλαγής</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Αναγνωριστικό συναλλαγής:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Εκροή:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Τέλη:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Έξοδοι:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Είσοδοι:</translation>
    </message>
</context>
<context>
    <name>CaldrixGUI</name>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Πορτοφόλι</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Επισκόπηση</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Εμφάνιση γενικής επισκόπησης του πορτοφολιού</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Α&amp;ποστολή</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Αποστολή νομισμάτων σε διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Λήψη</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Εμφάνιση της λίστας διευθύνσεων για λήψη πληρωμών</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Συναλλαγές</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Περιήγηση στο ιστορικό συναλλαγών</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Διευθύνσεις</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Επεξεργασία της λίστας αποθηκευμένων διευθύνσεων και ετικετών</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Σύνδεσμ&amp;οι</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Εξερεύνηση συνδέσμων</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Τερματισμός της εφαρμογής</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Σχετικά με το mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Εμφάνιση πληροφοριών για το mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Σχετικά με το &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Εμφάνιση πληροφοριών για το Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Επιλογές...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Τροποποίηση των ρυθμίσεων του mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Εμ&amp;φάνιση / Απόκρυψη</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Κρυπτογράφηση πορτοφολιού...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Κρυπτογράφηση ή αποκρυπτογράφηση του πορτοφολιού</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Αντίγραφο &amp;ασφαλείας πορτοφολιού...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Αντίγραφο ασφαλείας του πορτοφολιού σε άλλη θέση</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Αλλαγή &amp;συνθηματικού...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Αλλαγή του συνθηματικού κρυπτογράφησης του πορτοφολιού</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Ξεκλείδωμα πορτοφολιού...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Ξεκλείδωμα πορτοφολιού</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Κ&amp;λείδωμα πορτοφολιού</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Κλείδωμα πορτοφολιού</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>&amp;Υπογραφή μηνύματος...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Επαλή&amp;θευση μηνύματος...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Εξαγωγή...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Εξαγωγή των δεδομένων της τρέχουσας καρτέλας σε αρχείο</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Κονσόλα &amp;αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Άνοιγμα της κονσόλας αποσφαλμάτωσης και διάγνωσης</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Γραμμή καρτελών</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Πελάτης mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[δοκιμαστικό δίκτυο]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Χειρισμός URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Δεν είναι δυνατή η ανάλυση του URI! Η αιτία μπορεί να είναι μη έγκυρη διεύθυνση mosVantrel ή λανθασμένες παράμετροι URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Αντίγραφο ασφαλείας πορτοφολιού</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Δεδομένα πορτοφολιού (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας απέτυχε</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση των δεδομένων του πορτοφολιού στη νέα θέση.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n ενεργή σύνδεση στο δίκτυο mosVantrel</numerusform>
            <numerusform>%n ενεργές συνδέσεις στο δίκτυο mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Συγχρονισμός με το δίκτυο...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>απομένει ~%n μπλοκ</numerusform>
            <numerusform>απομένουν ~%n μπλοκ</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Λήφθηκαν %1 από %2 μπλοκ του ιστορικού συναλλαγών (%3% ολοκληρώθηκε).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Λήφθηκαν %1 μπλοκ του ιστορικού συναλλαγών.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ενημερωμένο</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Γίνεται ενημέρωση...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Το τελευταίο μπλοκ που λήφθηκε δημιουργήθηκε %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Το πορτοφόλι είναι &lt;b&gt;κρυπτογραφημένο&lt;/b&gt; και αυτή τη στιγμή &lt;b&gt;ξεκλείδωτο&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Το πορτοφόλι είναι &lt;b&gt;κρυπτογραφημένο&lt;/b&gt; και αυτή τη στιγμή &lt;b&gt;κλειδωμένο&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking σε εξέλιξη.&lt;br&gt;Το βάρος σας είναι %1&lt;br&gt;Το βάρος του δικτύου είναι %2&lt;br&gt;Αναμενόμενος χρόνος για ανταμοιβή: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Χωρίς staking, επειδή το πορτοφόλι είναι κλειδωμένο</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Χωρίς staking, επειδή το πορτοφόλι είναι εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Χωρίς staking, επειδή το πορτοφόλι συγχρονίζεται</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Χωρίς staking, επειδή δεν έχετε ώριμα νομίσματα</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Χωρίς staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Η συναλλαγή αυτή υπερβαίνει το όριο μεγέθους. Μπορείτε να τη στείλετε με τέλος %1, το οποίο πηγαίνει στους κόμβους που επεξεργάζονται τη συναλλαγή σας και βοηθά στη στήριξη του δικτύου. Θέλετε να πληρώσετε το τέλος;</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Επιβεβαίωση τέλους συναλλαγής</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Απεσταλμένη συναλλαγή</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Εισερχόμενη συναλλαγή</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Ημερομηνία: %1
Ποσό: %2
Τύπος: %3
Διεύθυνση: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Παρουσιάστηκε μοιραίο σφάλμα. Το mosVantrel δεν μπορεί πλέον να συνεχίσει με ασφάλεια και θα τερματιστεί.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>πριν από %n δευτερόλεπτο</numerusform>
            <numerusform>πριν από %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>πριν από %n λεπτό</numerusform>
            <numerusform>πριν από %n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>πριν από %n ώρα</numerusform>
            <numerusform>πριν από %n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>πριν από %n ημέρα</numerusform>
            <numerusform>πριν από %n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Ειδοποίηση δικτύου</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Έλεγχος νομισμάτων</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ποσότητα:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Ποσό:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Προτεραιότητα:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Τέλος:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Μικρή έξοδος:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Μετά το τέλος:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Ρέστα:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Επιλογή όλων / καμίας</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Προβολή δέντρου</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Επιβεβαιώσεις</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένο</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Αντιγραφή διεύθυνσης</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Αντιγραφή ετικέτας</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Αντιγραφή ποσού</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Αντιγραφή αναγνωριστικού συναλλαγής</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Αντιγραφή ποσότητας</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Αντιγραφή τέλους</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Αντιγραφή ποσού μετά το τέλος</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Αντιγραφή byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Αντιγραφή προτεραιότητας</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Αντιγραφή μικρής εξόδου</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Αντιγραφή ρέστων</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>υψηλότατη</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>μέτρια προς υψηλή</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>μέτρια</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>χαμηλή προς μέτρια</translation>
    </message>
    <message>
        <source>low</source>
        <translation>χαμηλή</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>χαμηλότατη</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Η ένδειξη γίνεται κόκκινη αν το μέγεθος της συναλλαγής ξεπερνά τα 10000 byte.

 Αυτό σημαίνει ότι απαιτείται τέλος τουλάχιστον %1 ανά kB.

 Μπορεί να διαφέρει κατά +/- 1 byte ανά είσοδο.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Οι συναλλαγές με υψηλότερη προτεραιότητα μπαίνουν πιο εύκολα σε μπλοκ.

Η ένδειξη γίνεται κόκκινη αν η προτεραιότητα είναι κάτω από «μέτρια».

 Αυτό σημαίνει ότι απαιτείται τέλος τουλάχιστον %1 ανά kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Η ένδειξη γίνεται κόκκινη αν κάποιος παραλήπτης λαμβάνει ποσό μικρότερο από %1.

 Αυτό σημαίνει ότι απαιτείται τέλος τουλάχιστον %2. 

 Ποσά κάτω από το 0,546 του ελάχιστου τέλους αναμετάδοσης εμφανίζονται ως ΣΚΟΝΗ.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Η ένδειξη γίνεται κόκκινη αν τα ρέστα είναι λιγότερα από %1.

 Αυτό σημαίνει ότι απαιτείται τέλος τουλάχιστον %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(χωρίς ετικέτα)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(ρέστα)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>ρέστα από %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Επεξεργασία διεύθυνσης</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Ετικέτα</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Η ετικέτα που συνδέεται με αυτή την καταχώριση του βιβλίου διευθύνσεων</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Διεύθυνση</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Η διεύθυνση που συνδέεται με αυτή την καταχώριση του βιβλίου διευθύνσεων. Μπορεί να αλλάξει μόνο για διευθύνσεις αποστολής.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Νέα διεύθυνση λήψης</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Νέα διεύθυνση αποστολής</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Επεξεργασία διεύθυνσης λήψης</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Επεξεργασία διεύθυνσης αποστολής</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Η διεύθυνση «%1» δεν είναι έγκυρη διεύθυνση mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Η διεύθυνση «%1» υπάρχει ήδη στο βιβλίο διευθύνσεων.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Δεν ήταν δυνατό το ξεκλείδωμα του πορτοφολιού.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Η δημιουργία νέου κλειδιού απέτυχε.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>mosVantrel-Qt</source>
        <translation>mosVantrel-Qt</translation>
    </message>
    <message>
        <source>version</source>
        <translation>έκδοση</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Χρήση:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>επιλογές γραμμής εντολών</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Επιλογές περιβάλλοντος χρήστη</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Ορισμός γλώσσας, για παράδειγμα «de_DE» (προεπιλογή: γλώσσα συστήματος)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Εκκίνηση σε ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Εμφάνιση οθόνης εκκίνησης κατά την εκκίνηση (προεπιλογή: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Κύρια</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Προαιρετικό τέλος συναλλαγής ανά kB που βοηθά να επεξεργαστούν γρήγορα οι συναλλαγές σας. Οι περισσότερες συναλλαγές είναι 1 kB. Συνιστάται τέλος 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Πληρωμή &amp;τέλους συναλλαγής</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Το δεσμευμένο ποσό δεν συμμετέχει στο staking και γι&apos; αυτό μπορεί να ξοδευτεί οποτεδήποτε.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Δέσμευση</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Αυτόματη εκκίνηση του mosVantrel μετά τη σύνδεση στο σύστημα.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Εκκίνηση του mosVantrel κατά τη &amp;σύνδεση</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Αποσύνδεση των βάσεων δεδομένων μπλοκ και διευθύνσεων κατά τον τερματισμό. Έτσι μπορούν να μετακινηθούν σε άλλο κατάλογο δεδομένων, αλλά ο τερματισμός αργεί. Το πορτοφόλι αποσυνδέεται πάντα.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Αποσύνδεση &amp;βάσεων δεδομένων κατά τον τερματισμό</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Δίκτυο</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Αυτόματο άνοιγμα της θύρας του πελάτη mosVantrel στον δρομολογητή. Λειτουργεί μόνο αν ο δρομολογητής υποστηρίζει UPnP και είναι ενεργό.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Αντιστοίχιση θύρας με &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Σύνδεση στο δίκτυο mosVantrel μέσω μεσολαβητή SOCKS (π.χ. κατά τη σύνδεση μέσω Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Σύνδεση μέσω μεσολαβητή SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP μεσολαβητή:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Διεύθυνση IP του μεσολαβητή (π.χ. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Θύρα:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Θύρα του μεσολαβητή (π.χ. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>Έκδοσ&amp;η SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Έκδοση SOCKS του μεσολαβητή (π.χ. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Παράθυρο</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Εμφάνιση μόνο εικονιδίου στην περιοχή ειδοποιήσεων μετά την ελαχιστοποίηση του παραθύρου.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Ελα&amp;χιστοποίηση στην περιοχή ειδοποιήσεων αντί για τη γραμμή εργασιών</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Ελαχιστοποίηση αντί για έξοδο από την εφαρμογή όταν κλείνει το παράθυρο. Με την επιλογή αυτή ενεργή, η εφαρμογή κλείνει μόνο με την Έξοδο από το μενού.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Ελαχιστοποίηση κατά το κλεί&amp;σιμο</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Εμφάνιση</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Γλώσσα περιβάλλοντος:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Εδώ ορίζεται η γλώσσα του περιβάλλοντος χρήστη. Η ρύθμιση θα ισχύσει μετά την επανεκκίνηση του mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Μονάδα εμφάνισης ποσών:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Επιλέξτε την προεπιλεγμένη υποδιαίρεση για εμφάνιση στο περιβάλλον και κατά την αποστολή νομισμάτων.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Αν θα εμφανίζονται οι διευθύνσεις mosVantrel στη λίστα συναλλαγών.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Εμφάνιση διευ&amp;θύνσεων στη λίστα συναλλαγών</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Αν θα εμφανίζονται οι λειτουργίες ελέγχου νομισμάτων.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ε&amp;ντάξει</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ε&amp;φαρμογή</translation>
    </message>
    <message>
        <source>default</source>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Η ρύθμιση θα ισχύσει μετά την επανεκκίνηση του mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Η διεύθυνση του μεσολαβητή δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Εμφάνιση λειτουργιών ε&amp;λέγχου νομισμάτων</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Οι πληροφορίες που εμφανίζονται μπορεί να είναι παλιές. Το πορτοφόλι σας συγχρονίζεται αυτόματα με το δίκτυο mosVantrel όταν αποκατασταθεί σύνδεση, αλλά η διαδικασία δεν έχει ολοκληρωθεί ακόμη.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Σύνολο:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Το τρέχον συνολικό υπόλοιπό σας</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Σύνολο νομισμάτων σε staking που δεν μετρούν ακόμη στο τρέχον υπόλοιπο</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Σε αναμονή:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Σύνολο συναλλαγών που δεν έχουν επιβεβαιωθεί ακόμη και δεν μετρούν στο τρέχον υπόλοιπο</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Διαθέσιμο:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Το τρέχον διαθέσιμο υπόλοιπό σας</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Ανώριμο:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Υπόλοιπο από εξόρυξη που δεν έχει ωριμάσει ακόμη</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Πρόσφατες συναλλαγές&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>μη συγχρονισμένο</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>mosVantrel - Debug window</source>
        <translation>mosVantrel - Παράθυρο αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Πληροφορίες</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Όνομα πελάτη</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Έκδοση πελάτη</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Έκδοση OpenSSL σε χρήση</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Ημερομηνία δόμησης</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Ώρα εκκίνησης</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Αριθμός συνδέσεων</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Στο δοκιμαστικό δίκτυο</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Αλυσίδα μπλοκ</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Τρέχων αριθμός μπλοκ</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Εκτιμώμενος συνολικός αριθμός μπλοκ</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Ώρα τελευταίου μπλοκ</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Αρχείο καταγραφής αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Άνοιγμα του αρχείου καταγραφής αποσφαλμάτωσης του mosVantrel από τον τρέχοντα κατάλογο δεδομένων. Για μεγάλα αρχεία μπορεί να χρειαστούν λίγα δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Επιλογές γραμμής εντολών</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Εμφάνιση του μηνύματος βοήθειας του mosVantrel-Qt με τη λίστα των επιλογών γραμμής εντολών του mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>Εμ&amp;φάνιση</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Κονσόλα</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Καθαρισμός κονσόλας</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Καλώς ήρθατε στην κονσόλα RPC του mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Με τα βέλη πάνω και κάτω περιηγείστε στο ιστορικό, με &lt;b&gt;Ctrl-L&lt;/b&gt; καθαρίζετε την οθόνη.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Πληκτρολογήστε &lt;b&gt;help&lt;/b&gt; για επισκόπηση των διαθέσιμων εντολών.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Σφάλμα ανάλυσης: &apos; ή &quot; χωρίς ζεύγος</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Αποστολή νομισμάτων</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Λειτουργίες ελέγχου νομισμάτων</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Είσοδοι...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Αυτόματη επιλογή</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Ανεπαρκές υπόλοιπο!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ποσότητα:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Ποσό:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Προτεραιότητα:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>μέτρια</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Τέλος:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Μικρή έξοδος:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Μετά το τέλος:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ρέστα</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Επιστροφή ρέστων</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Προσαρμοσμένη διεύθυνση ρέστων</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Διαίρεση μπλοκ</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Αριθμός μπλοκ προς δημιουργία:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Μέγεθος μπλοκ:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Αποστολή σε πολλούς παραλήπτες ταυτόχρονα</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Προσθήκη &amp;παραλήπτη</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Αφαίρεση όλων των πεδίων συναλλαγής</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Εκκαθάριση ό&amp;λων</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Υπόλοιπο:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Επιβεβαίωση της αποστολής</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Αποσ&amp;τολή</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Εισαγάγετε διεύθυνση mosVantrel (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Αριθμός μπλοκ προς δημιουργία</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Αντιγραφή ποσότητας</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Αντιγραφή ποσού</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Αντιγραφή τέλους</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Αντιγραφή ποσού μετά το τέλος</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Αντιγραφή byte</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Αντιγραφή προτεραιότητας</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Αντιγραφή μικρής εξόδου</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Αντιγραφή ρέστων</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Το εργαλείο διαίρεσης μπλοκ δεν λειτουργεί με πολλές διευθύνσεις. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Το εργαλείο διαίρεσης μπλοκ μπορεί να δημιουργήσει το πολύ %1 μπλοκ αυτού του ποσού. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; σε %4 μπλοκ των %5 το καθένα προς %2 (%3);</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; προς %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Επιβεβαίωση αποστολής νομισμάτων</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να στείλετε %1;</translation>
    </message>
    <message>
        <source> and </source>
        <translation> και </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Το ποσό πληρωμής πρέπει να είναι μεγαλύτερο από 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Η διεύθυνση του παραλήπτη δεν είναι έγκυρη, ελέγξτε την ξανά.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Το ποσό υπερβαίνει το υπόλοιπό σας.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Το σύνολο υπερβαίνει το υπόλοιπό σας μαζί με το τέλος συναλλαγής των %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Βρέθηκε διπλή διεύθυνση· σε κάθε αποστολή μπορείτε να στείλετε σε κάθε διεύθυνση μόνο μία φορά.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Σφάλμα: Η δημιουργία της συναλλαγής απέτυχε.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Σφάλμα: Η συναλλαγή απορρίφθηκε. Αυτό μπορεί να συμβεί αν κάποια νομίσματα του πορτοφολιού σας έχουν ήδη ξοδευτεί, π.χ. αν χρησιμοποιήσατε αντίγραφο του wallet.dat και τα νομίσματα ξοδεύτηκαν στο αντίγραφο αλλά δεν σημειώθηκαν εδώ ως ξοδεμένα.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Δεν μπορείτε να χρησιμοποιήσετε ταυτόχρονα προσαρμοσμένη διεύθυνση ρέστων και επιστροφή ρέστων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ: Μη έγκυρη διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(χωρίς ετικέτα)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ: άγνωστη διεύθυνση ρέστων</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Πλη&amp;ρωμή σε:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Η διεύθυνση στην οποία θα σταλεί η πληρωμή (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Επιλογή διεύθυνσης από το βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Επικόλληση διεύθυνσης από το πρόχειρο</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Αφαίρεση αυτού του παραλήπτη</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Ετικέτα:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Εισαγάγετε ετικέτα για αυτή τη διεύθυνση ώστε να προστεθεί στο βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Πο&amp;σό:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Εισαγάγετε διεύθυνση mosVantrel (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Υπογραφές - Υπογραφή / επαλήθευση μηνύματος</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Υπογραφή μηνύματος</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Μπορείτε να υπογράφετε μηνύματα με τις διευθύνσεις σας για να αποδείξετε ότι σας ανήκουν. Μην υπογράφετε τίποτα αόριστο, γιατί επιθέσεις ηλεκτρονικού ψαρέματος μπορεί να προσπαθήσουν να σας ξεγελάσουν ώστε να παραχωρήσετε την ταυτότητά σας. Υπογράφετε μόνο πλήρως διατυπωμένες δηλώσεις με τις οποίες συμφωνείτε.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Η διεύθυνση με την οποία θα υπογραφεί το μήνυμα (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Εισαγάγετε διεύθυνση mosVantrel (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Επιλογή διεύθυνσης από το βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Επικόλληση διεύθυνσης από το πρόχειρο</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Εισαγάγετε εδώ το μήνυμα που θέλετε να υπογράψετε</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Πατήστε «Υπογραφή μηνύματος» για να δημιουργηθεί η υπογραφή</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Αντιγραφή της τρέχουσας υπογραφής στο πρόχειρο του συστήματος</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Υπογραφή του μηνύματος για να αποδείξετε ότι σας ανήκει αυτή η διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Επαναφορά όλων των πεδίων υπογραφής μηνύματος</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Εκκαθάριση ό&amp;λων</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Επαλή&amp;θευση μηνύματος</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Εισαγάγετε παρακάτω τη διεύθυνση υπογραφής, το μήνυμα (αντιγράψτε ακριβώς αλλαγές γραμμής, κενά, στηλοθέτες κ.λπ.) και την υπογραφή για να επαληθεύσετε το μήνυμα. Μην αποδίδετε στην υπογραφή περισσότερα απ&apos; όσα λέει το ίδιο το υπογεγραμμένο μήνυμα, για να μην πέσετε θύμα επίθεσης ενδιάμεσου.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Η διεύθυνση με την οποία υπογράφηκε το μήνυμα (π.χ. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Εισαγάγετε υπογραφή mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Επαλήθευση του μηνύματος για να βεβαιωθείτε ότι υπογράφηκε με την καθορισμένη διεύθυνση mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Επαναφορά όλων των πεδίων επαλήθευσης μηνύματος</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Η διεύθυνση δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Ελέγξτε τη διεύθυνση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Η διεύθυνση δεν αντιστοιχεί σε κλειδί.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Το ξεκλείδωμα του πορτοφολιού ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Το ιδιωτικό κλειδί της διεύθυνσης δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Η υπογραφή του μηνύματος απέτυχε.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Το μήνυμα υπογράφηκε.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Η υπογραφή δεν ήταν δυνατό να αποκωδικοποιηθεί.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Ελέγξτε την υπογραφή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Η υπογραφή δεν ταιριάζει με τη σύνοψη του μηνύματος.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Η επαλήθευση του μηνύματος απέτυχε.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Το μήνυμα επαληθεύτηκε.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Ανοιχτή έως %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Ανοιχτή για %n μπλοκ</numerusform>
            <numerusform>Ανοιχτή για %n μπλοκ</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>σε σύγκρουση</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/ανεπιβεβαίωτη</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, δεν έχει μεταδοθεί ακόμη με επιτυχία</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, μεταδόθηκε μέσω %n κόμβου</numerusform>
            <numerusform>, μεταδόθηκε μέσω %n κόμβων</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Δημιουργήθηκε</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστο</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Προς</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>δική σας διεύθυνση</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ετικέτα</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Πίστωση</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>ωριμάζει σε %n ακόμη μπλοκ</numerusform>
            <numerusform>ωριμάζει σε %n ακόμη μπλοκ</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>δεν έγινε αποδεκτή</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Χρέωση</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Τέλος συναλλαγής</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Καθαρό ποσό</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Αναγνωριστικό συναλλαγής</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Τα νομίσματα που δημιουργήθηκαν πρέπει να ωριμάσουν %1 μπλοκ πριν ξοδευτούν. Όταν δημιουργήσατε αυτό το μπλοκ, μεταδόθηκε στο δίκτυο για να προστεθεί στην αλυσίδα μπλοκ. Αν δεν μπει στην αλυσίδα, η κατάστασή του θα αλλάξει σε «δεν έγινε αποδεκτή» και δεν θα μπορεί να ξοδευτεί. Αυτό μπορεί να συμβεί περιστασιακά, αν άλλος κόμβος δημιουργήσει μπλοκ λίγα δευτερόλεπτα μετά το δικό σας.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Πληροφορίες αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Συναλλαγή</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Είσοδοι</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>true</source>
        <translation>αληθές</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ψευδές</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n επιβεβαίωση</numerusform>
            <numerusform>%n επιβεβαιώσεις</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Λεπτομέρειες συναλλαγής</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Αυτό το τμήμα δείχνει αναλυτική περιγραφή της συναλλαγής</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Ανοιχτή έως %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Ανοιχτή για %n ακόμη μπλοκ</numerusform>
            <numerusform>Ανοιχτή για %n ακόμη μπλοκ</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Ανεπιβεβαίωτη</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Σε σύγκρουση</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Αυτό το μπλοκ δεν λήφθηκε από κανέναν άλλο κόμβο και μάλλον δεν θα γίνει αποδεκτό!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Δημιουργήθηκε αλλά δεν έγινε αποδεκτή</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Εξόρυξη</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Στάλθηκε σε</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Λήφθηκε με</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Λήφθηκε από</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Πληρωμή στον εαυτό σας</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(μ/δ)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Κατάσταση συναλλαγής. Αφήστε τον δείκτη πάνω στο πεδίο για να δείτε τον αριθμό επιβεβαιώσεων.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Ημερομηνία και ώρα λήψης της συναλλαγής.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Τύπος συναλλαγής.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Διεύθυνση προορισμού της συναλλαγής.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Ποσό που αφαιρέθηκε από το υπόλοιπο ή προστέθηκε σε αυτό.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Επιβεβαιωμένη (%n επιβεβαίωση)</numerusform>
            <numerusform>Επιβεβαιωμένη (%n επιβεβαιώσεις)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Ανώριμη (%n επιβεβαίωση, διαθέσιμη μετά από %1)</numerusform>
            <numerusform>Ανώριμη (%n επιβεβαιώσεις, διαθέσιμη μετά από %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Επιβεβαιώνεται (%n από %1 συνιστώμενες επιβεβαιώσεις)</numerusform>
            <numerusform>Επιβεβαιώνεται (%n από %1 συνιστώμενες επιβεβαιώσεις)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Όλες</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Αυτή την εβδομάδα</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Τον προηγούμενο μήνα</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Φέτος</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Διάστημα...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Λήφθηκε με</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Στάλθηκε σε</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Στον εαυτό σας</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Εξόρυξη</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Εισαγάγετε διεύθυνση ή ετικέτα για αναζήτηση</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Ελάχιστο ποσό</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Αντιγραφή διεύθυνσης</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Αντιγραφή ετικέτας</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Αντιγραφή ποσού</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Αντιγραφή αναγνωριστικού συναλλαγής</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Εμφάνιση λεπτομερειών συναλλαγής</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Εξαγωγή δεδομένων συναλλαγών</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Αρχείο οριοθετημένο με κόμματα (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένη</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Σφάλμα εξαγωγής</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή στο αρχείο %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Διάστημα:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Προειδοποίηση: Ελέγξτε ότι η ημερομηνία και η ώρα του υπολογιστή σας είναι σωστές! Αν το ρολόι σας είναι λάθος, το mosVantrel δεν θα λειτουργεί σωστά.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ: εντοπίστηκε παραβίαση συγχρονισμένου σημείου ελέγχου, αλλά παραλείφθηκε!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Προειδοποίηση: Η έκδοση αυτή είναι παρωχημένη, απαιτείται αναβάθμιση!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Προειδοποίηση: Ο χώρος στον δίσκο είναι λίγος!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ: Βρέθηκε μη έγκυρο σημείο ελέγχου! Οι συναλλαγές που εμφανίζονται μπορεί να μην είναι σωστές! Ίσως χρειάζεται αναβάθμιση ή ενημέρωση των προγραμματιστών.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Δεν είναι δυνατή η δέσμευση του %s σε αυτόν τον υπολογιστή. Το mosVantrel μάλλον εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Δεν είναι δυνατή η δέσμευση του %s σε αυτόν τον υπολογιστή (η bind επέστρεψε σφάλμα %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Επανασάρωση...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Σφάλμα: Το πορτοφόλι είναι κλειδωμένο, δεν μπορεί να δημιουργηθεί συναλλαγή  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Σφάλμα: Το πορτοφόλι είναι ξεκλείδωτο μόνο για staking, δεν μπορεί να δημιουργηθεί συναλλαγή.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Σφάλμα: Η συναλλαγή αυτή απαιτεί τέλος τουλάχιστον %s λόγω του ποσού, της πολυπλοκότητας ή της χρήσης πρόσφατα ληφθέντων χρημάτων  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Σφάλμα: Η δημιουργία της συναλλαγής απέτυχε  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Σφάλμα: Η συναλλαγή απορρίφθηκε. Αυτό μπορεί να συμβεί αν κάποια νομίσματα του πορτοφολιού σας έχουν ήδη ξοδευτεί, π.χ. αν χρησιμοποιήσατε αντίγραφο του wallet.dat και τα νομίσματα ξοδεύτηκαν στο αντίγραφο αλλά δεν σημειώθηκαν εδώ ως ξοδεμένα.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Μη έγκυρο ποσό</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Ανεπαρκές υπόλοιπο</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Προειδοποίηση: το αρχείο του πορτοφολιού δεν ξαναγράφτηκε μετά την κρυπτογράφηση· μπορεί να περιέχει ακόμη μη κρυπτογραφημένα κλειδιά.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Προειδοποίηση: τα αρχεία καταγραφής της βάσης δεδομένων δεν καθαρίστηκαν μετά την κρυπτογράφηση· μπορεί να περιέχουν ακόμη μη κρυπτογραφημένα κλειδιά.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Κάθε προηγούμενο αντίγραφο ασφαλείας του πορτοφολιού έχει ακόμη τα κλειδιά του μη κρυπτογραφημένα: δημιουργήστε νέο αντίγραφο και καταστρέψτε τα παλιά.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Αυτό το μήνυμα βοήθειας</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Ορισμός αρχείου ρυθμίσεων (προεπιλογή: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Ορισμός αρχείου pid (προεπιλογή: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Ορισμός αρχείου πορτοφολιού (μέσα στον κατάλογο δεδομένων)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Ορισμός μεγέθους κρυφής μνήμης βάσης δεδομένων σε megabyte (προεπιλογή: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Ορισμός μεγέθους αρχείου καταγραφής δίσκου της βάσης δεδομένων σε megabyte (προεπιλογή: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Ορισμός χρονικού ορίου σύνδεσης σε χιλιοστά του δευτερολέπτου (προεπιλογή: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Σύνδεση μέσω μεσολαβητή SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Επιλογή έκδοσης του μεσολαβητή SOCKS (4-5, προεπιλογή: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Χρήση μεσολαβητή για πρόσβαση σε κρυφές υπηρεσίες Tor (προεπιλογή: ίδια με -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Να επιτρέπονται αναζητήσεις DNS για τα -addnode, -seednode και -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Αναμονή συνδέσεων στη θύρα &lt;port&gt; (προεπιλογή: 56740 ή στο δοκιμαστικό δίκτυο: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Διατήρηση έως &lt;n&gt; συνδέσεων με ομότιμους (προεπιλογή: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Προσθήκη κόμβου για σύνδεση και προσπάθεια να παραμείνει ανοιχτή η σύνδεση</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Σύνδεση μόνο με τους καθορισμένους κόμβους</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Σύνδεση σε κόμβο για λήψη διευθύνσεων ομότιμων και μετά αποσύνδεση</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Ορισμός της δικής σας δημόσιας διεύθυνσης</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Σύνδεση μόνο με κόμβους του δικτύου &lt;net&gt; (IPv4, IPv6 ή Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Εντοπισμός της δικής σας διεύθυνσης IP (προεπιλογή: 1 κατά την αναμονή συνδέσεων και χωρίς -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Αποδοχή συνδέσεων από έξω (προεπιλογή: 1 χωρίς -proxy ή -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Δέσμευση στη δοσμένη διεύθυνση. Για IPv6 χρησιμοποιήστε τη γραφή [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Εύρεση ομότιμων μέσω αναζήτησης DNS (προεπιλογή: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Staking των νομισμάτων σας για στήριξη του δικτύου και ανταμοιβή (προεπιλογή: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Συγχρονισμός ώρας με άλλους κόμβους. Απενεργοποιήστε τον αν η ώρα του συστήματος είναι ακριβής, π.χ. με συγχρονισμό NTP (προεπιλογή: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Πολιτική συγχρονισμού σημείων ελέγχου (προεπιλογή: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Όριο αποσύνδεσης ομότιμων με κακή συμπεριφορά (προεπιλογή: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Δευτερόλεπτα αποκλεισμού επανασύνδεσης ομότιμων με κακή συμπεριφορά (προεπιλογή: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Μέγιστη προσωρινή μνήμη λήψης ανά σύνδεση, &lt;n&gt;*1000 byte (προεπιλογή: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Μέγιστη προσωρινή μνήμη αποστολής ανά σύνδεση, &lt;n&gt;*1000 byte (προεπιλογή: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Αποσύνδεση βάσεων δεδομένων μπλοκ και διευθύνσεων. Αυξάνει τον χρόνο τερματισμού (προεπιλογή: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Τέλος ανά KB που προστίθεται στις συναλλαγές που στέλνετε</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Αποδοχή εντολών από τη γραμμή εντολών και μέσω JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Χρήση του δοκιμαστικού δικτύου</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Έξοδος επιπλέον πληροφοριών αποσφαλμάτωσης. Περιλαμβάνει όλες τις άλλες επιλογές -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Έξοδος επιπλέον πληροφοριών αποσφαλμάτωσης δικτύου</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Προσθήκη χρονοσήμανσης στην αρχή της εξόδου αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Σμίκρυνση του αρχείου debug.log κατά την εκκίνηση του πελάτη (προεπιλογή: 1 χωρίς -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Αποστολή πληροφοριών ιχνηλάτησης/αποσφαλμάτωσης στην κονσόλα αντί για το αρχείο debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Όνομα χρήστη για συνδέσεις JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Κωδικός πρόσβασης για συνδέσεις JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Να επιτρέπονται συνδέσεις JSON-RPC από την καθορισμένη διεύθυνση IP</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Αποστολή εντολών στον κόμβο που εκτελείται στο &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Εκτέλεση εντολής όταν αλλάζει το καλύτερο μπλοκ (το %s στην εντολή αντικαθίσταται από το hash του μπλοκ)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Εκτέλεση εντολής όταν αλλάζει μια συναλλαγή του πορτοφολιού (το %s στην εντολή αντικαθίσταται από το TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Απαίτηση επιβεβαιώσεων για τα ρέστα (προεπιλογή: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Επιβολή κανονικών τελεστών PUSH στα σενάρια συναλλαγών (προεπιλογή: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Εκτέλεση εντολής όταν λαμβάνεται σχετική ειδοποίηση (το %s στην εντολή αντικαθίσταται από το μήνυμα)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Αναβάθμιση του πορτοφολιού στη νεότερη μορφή</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Ορισμός μεγέθους δεξαμενής κλειδιών σε &lt;n&gt; (προεπιλογή: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Επανασάρωση της αλυσίδας μπλοκ για συναλλαγές του πορτοφολιού που λείπουν</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Απόπειρα ανάκτησης ιδιωτικών κλειδιών από κατεστραμμένο wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Πόσα μπλοκ ελέγχονται κατά την εκκίνηση (προεπιλογή: 2500, 0 = όλα)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Πόσο διεξοδική είναι η επαλήθευση μπλοκ (0-6, προεπιλογή: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Εισαγωγή μπλοκ από εξωτερικό αρχείο blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Ορισμός ελάχιστου μεγέθους μπλοκ σε byte (προεπιλογή: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Ορισμός μέγιστου μεγέθους συναλλαγών υψηλής προτεραιότητας/χαμηλού τέλους σε byte (προεπιλογή: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Χρήση OpenSSL (https) για συνδέσεις JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Αρχείο πιστοποιητικού διακομιστή (προεπιλογή: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Ιδιωτικό κλειδί διακομιστή (προεπιλογή: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Αποδεκτοί κρυπτογραφικοί αλγόριθμοι (προεπιλογή: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Επιλογές δημιουργίας μπλοκ:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Επιλογές SSL: (οδηγίες ρύθμισης SSL θα βρείτε στο Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Μη έγκυρο ποσό για -paytxfee=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Προειδοποίηση: το -paytxfee έχει οριστεί πολύ υψηλό! Αυτό είναι το τέλος που θα πληρώνετε όταν στέλνετε συναλλαγή.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Μη έγκυρο ποσό για -mininput=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Το πορτοφόλι %s βρίσκεται εκτός του καταλόγου δεδομένων %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Δεν είναι δυνατό το κλείδωμα του καταλόγου δεδομένων %s. Το mosVantrel μάλλον εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Μη έγκυρη θύρα για %s: «%s» (επιτρέπονται 1 έως 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Επαλήθευση ακεραιότητας βάσης δεδομένων...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Σφάλμα αρχικοποίησης του περιβάλλοντος βάσης δεδομένων %s! Για ανάκτηση, ΚΡΑΤΗΣΤΕ ΑΝΤΙΓΡΑΦΟ ΑΥΤΟΥ ΤΟΥ ΚΑΤΑΛΟΓΟΥ και μετά διαγράψτε από αυτόν τα πάντα εκτός από το wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Ζητήθηκε άγνωστη έκδοση μεσολαβητή -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Άγνωστο δίκτυο στο -onlynet: «%s»</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Μη έγκυρη διεύθυνση -proxy: «%s»</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Μη έγκυρη διεύθυνση -tor: «%s»</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Δεν είναι δυνατή η επίλυση της διεύθυνσης -bind: «%s»</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Η αναμονή συνδέσεων απέτυχε σε όλες τις θύρες. Χρησιμοποιήστε -listen=0 αν αυτό θέλετε.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Δεν είναι δυνατή η επίλυση της διεύθυνσης -externalip: «%s»</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Μη έγκυρο ποσό για -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Δεν είναι δυνατή η υπογραφή του σημείου ελέγχου, λάθος checkpointkey;
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Φόρτωση ευρετηρίου μπλοκ...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Σφάλμα φόρτωσης του blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Εισαγωγή αρχείου δεδομένων αλυσίδας μπλοκ.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου μπλοκ %s για εισαγωγή</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Δεν εισήχθη κανένα μπλοκ από τα αρχεία -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Εισαγωγή αρχείου εκκίνησης δεδομένων αλυσίδας μπλοκ.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Φόρτωση διευθύνσεων...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Σφάλμα: δεν ήταν δυνατή η εκκίνηση του κόμβου</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Η φόρτωση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Σφάλμα φόρτωσης του wallet.dat: Το πορτοφόλι είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Προειδοποίηση: σφάλμα ανάγνωσης του wallet.dat! Όλα τα κλειδιά διαβάστηκαν σωστά, αλλά δεδομένα συναλλαγών ή καταχωρίσεις του βιβλίου διευθύνσεων μπορεί να λείπουν ή να είναι λανθασμένα.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Σφάλμα φόρτωσης του wallet.dat: Το πορτοφόλι απαιτεί νεότερη έκδοση του mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Το πορτοφόλι χρειάστηκε να ξαναγραφτεί: επανεκκινήστε το mosVantrel για να ολοκληρωθεί</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Σφάλμα φόρτωσης του wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Δεν είναι δυνατή η υποβάθμιση του πορτοφολιού</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Δεν είναι δυνατή η εγγραφή της προεπιλεγμένης διεύθυνσης</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Προειδοποίηση: το wallet.dat είναι κατεστραμμένο, τα δεδομένα διασώθηκαν! Το αρχικό wallet.dat αποθηκεύτηκε ως wallet.{timestamp}.bak στο %s· αν το υπόλοιπο ή οι συναλλαγές σας δεν είναι σωστά, επαναφέρετε από αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Το wallet.dat είναι κατεστραμμένο, η διάσωση απέτυχε</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Φόρτωση πορτοφολιού...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Πρέπει να ορίσετε rpcpassword=&lt;password&gt; στο αρχείο ρυθμίσεων:
%s
Αν το αρχείο δεν υπάρχει, δημιουργήστε το με δικαίωμα ανάγνωσης μόνο για τον κάτοχο.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Για να χρησιμοποιήσετε την επιλογή %s</translation>
    </message>
    <message>
        <source>%s, you must set a rpcpassword in the configuration file:
 %s
It is recommended you use the following random password:
rpcuser=mosVantrelrpc
rpcpassword=%s
(you do not need to remember this password)
The username and password MUST NOT be the same.
If the file does not exist, create it with owner-readable-only file permissions.
It is also recommended to set alertnotify so you are notified of problems;
for example: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</source>
        <translation>%s, πρέπει να ορίσετε rpcpassword στο αρχείο ρυθμίσεων:
 %s
Συνιστάται να χρησιμοποιήσετε τον παρακάτω τυχαίο κωδικό:
rpcuser=mosVantrelrpc
rpcpassword=%s
(δεν χρειάζεται να θυμάστε αυτόν τον κωδικό)
Το όνομα χρήστη και ο κωδικός ΔΕΝ ΠΡΕΠΕΙ να είναι ίδια.
Αν το αρχείο δεν υπάρχει, δημιουργήστε το με δικαίωμα ανάγνωσης μόνο για τον κάτοχο.
Συνιστάται επίσης να ορίσετε το alertnotify ώστε να ειδοποιείστε για προβλήματα·
για παράδειγμα: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη ρύθμιση της θύρας RPC %u για αναμονή συνδέσεων σε IPv6, γίνεται επιστροφή σε IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Παρουσιάστηκε σφάλμα κατά τη ρύθμιση της θύρας RPC %u για αναμονή συνδέσεων σε IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Ορισμός καταλόγου δεδομένων (προεπιλογή: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Εύρεση ομότιμων μέσω Internet Relay Chat (προεπιλογή: 0 ή στο δοκιμαστικό δίκτυο: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Κατά τη δημιουργία συναλλαγών, αγνόηση εισόδων με αξία μικρότερη από αυτή (προεπιλογή: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Αναμονή συνδέσεων JSON-RPC στη θύρα &lt;port&gt; (προεπιλογή: 22246 ή στο δοκιμαστικό δίκτυο: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Ορισμός μέγιστου μεγέθους μπλοκ σε byte (προεπιλογή: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Το αρχείο μπλοκ %s είναι κατεστραμμένο: %s. Επαναφέρετε τον κατάλογο δεδομένων από αντίγραφο ασφαλείας ή αφαιρέστε τα αρχεία μπλοκ (blk0001.dat και τα επόμενα) μαζί με τη βάση δεδομένων ευρετηρίου μπλοκ %s, ώστε η αλυσίδα μπλοκ να ληφθεί ξανά.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Η βάση δεδομένων ευρετηρίου μπλοκ %s δεν μπορεί να χρησιμοποιηθεί: %s. Επαναφέρετε τον κατάλογο δεδομένων από αντίγραφο ασφαλείας ή αφαιρέστε το %s μαζί με τα αρχεία μπλοκ (blk0001.dat και τα επόμενα), ώστε η αλυσίδα μπλοκ να ληφθεί ξανά.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Ο δίσκος που περιέχει τον κατάλογο δεδομένων %s έχει πολύ λίγο ελεύθερο χώρο: %llu kB ελεύθερα, χρειάζονται τουλάχιστον %llu kB. Ελευθερώστε χώρο και ξεκινήστε ξανά το mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Το rpcpassword που δόθηκε είναι ίδιο με το rpcuser, κάτι που δεν επιτρέπεται: επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Προειδοποίηση: %u από τα κλειδιά του πορτοφολιού είναι κατεστραμμένα και δεν μπορούν να υπογράψουν· επαναφέρετε το πορτοφόλι από αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Το αρχείο του πορτοφολιού %s είναι σύνδεσμος προς το %s, το οποίο δεν υπάρχει. Δεν δημιουργείται νέο πορτοφόλι στη θέση του: επαναφέρετε τον προορισμό του συνδέσμου ή αφαιρέστε τον σύνδεσμο για να ξεκινήσετε νέο πορτοφόλι.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Δεν είναι δυνατή η ανάγνωση και η εγγραφή του αρχείου του πορτοφολιού %s: %s</translation>
    </message>
</context>
</TS>
