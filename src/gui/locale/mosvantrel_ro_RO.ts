<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Despre mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versiunea&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Dezvoltatorii mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Acesta este un software experimental.

Distribuit sub licența software MIT; consultați fișierul însoțitor COPYING.

Acest produs include software dezvoltat de proiectul OpenSSL pentru utilizare în OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Agendă de adrese</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Acestea sunt adresele dumneavoastră mosVantrel pentru primirea plăților. Puteți da fiecărui expeditor o adresă diferită, ca să știți cine vă plătește.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Faceți dublu clic pentru a edita adresa sau eticheta</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Creează o adresă nouă</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>Adresă &amp;nouă</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copiază adresa selectată în clipboardul sistemului</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiază adresa</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Arată codul &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Semnează un mesaj pentru a dovedi că dețineți o adresă mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Semnează &amp;mesajul</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verifică un mesaj pentru a vă asigura că a fost semnat cu o anumită adresă mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifică mesajul</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Șterge din listă adresa selectată</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copiază &amp;eticheta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditează</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportă agenda de adrese</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fișier separat prin virgule (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eroare la export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nu s-a putut scrie în fișierul %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(fără etichetă)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Fraza de acces</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Introduceți fraza de acces</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Fraza de acces nouă</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Repetați fraza de acces nouă</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Împiedică trimiterile simple de bani dacă contul de sistem este compromis. Nu oferă securitate reală.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Doar pentru staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Introduceți fraza de acces nouă a portofelului.&lt;br/&gt;Folosiți o frază de acces de &lt;b&gt;10 sau mai multe caractere aleatorii&lt;/b&gt; sau de &lt;b&gt;opt sau mai multe cuvinte&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Criptează portofelul</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Această operațiune are nevoie de fraza de acces a portofelului pentru a-l debloca.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Deblochează portofelul</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Această operațiune are nevoie de fraza de acces a portofelului pentru a-l decripta.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Decriptează portofelul</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Schimbă fraza de acces</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Introduceți fraza de acces veche și pe cea nouă a portofelului.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Confirmați criptarea portofelului</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Atenție: dacă criptați portofelul și pierdeți fraza de acces, veți &lt;b&gt;PIERDE TOATE MONEDELE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Sigur doriți să criptați portofelul?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Criptarea portofelului a eșuat</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Frazele de acces introduse nu se potrivesc.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Portofel criptat</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel se va închide acum pentru a termina criptarea. Rețineți că criptarea portofelului nu vă protejează complet monedele de furtul prin programe malițioase care v-ar infecta calculatorul.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANT: toate copiile de rezervă anterioare ale fișierului portofelului trebuie înlocuite cu noul fișier criptat. Din motive de securitate, copiile anterioare ale fișierului necriptat devin inutilizabile imediat ce începeți să folosiți noul portofel criptat.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Criptarea portofelului a eșuat din cauza unei erori interne. Portofelul nu a fost criptat.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Deblocarea portofelului a eșuat</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Fraza de acces introdusă pentru decriptarea portofelului este incorectă.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Decriptarea portofelului a eșuat</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Fraza de acces a portofelului a fost schimbată.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Atenție: tasta Caps Lock este activă!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Explorator de blocuri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videoclipuri&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorator&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Site web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mesagerie&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Panou&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Tranzacționare&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Explorator de blocuri</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Salt la bloc</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Înălțimea blocului:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash-ul blocului:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Rădăcina Merkle a blocului:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce al blocului:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits al blocului:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca de timp a blocului:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificultatea blocului:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Decodează tranzacția</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID-ul tranzacției:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valoare ieșită:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Taxe:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Ieșiri:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Intrări:</translation>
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
        <translation>Portofel</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Prezentare</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Arată o prezentare generală a portofelului</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Trimite</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Trimite monede către o adresă mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>P&amp;rimește</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Arată lista adreselor pentru primirea plăților</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>Tr&amp;anzacții</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Răsfoiește istoricul tranzacțiilor</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>A&amp;drese</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Editează lista adreselor și etichetelor salvate</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Legături</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Explorează legăturile</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Închide aplicația</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>Despre &amp;mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Arată informații despre mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Despre &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Arată informații despre Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opțiuni...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modifică opțiunile de configurare ale mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Arată / Ascunde</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Criptează portofelul...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Criptează sau decriptează portofelul</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Copie de rezervă a portofelului...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Fă o copie de rezervă a portofelului în altă locație</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Schimbă &amp;fraza de acces...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Schimbă fraza de acces folosită pentru criptarea portofelului</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Deblochează portofelul...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Deblochează portofelul</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Blochează portofelul</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Blochează portofelul</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Semnează &amp;mesajul...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verifică mesajul...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportă...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportă într-un fișier datele din fila curentă</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Consolă de &amp;depanare</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Deschide consola de depanare și diagnosticare</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Setări</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;jutor</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Bara de file</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Client mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[rețea de test]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Tratarea URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI-ul nu poate fi analizat! Cauza poate fi o adresă mosVantrel nevalidă sau parametri URI greșiți.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Copie de rezervă a portofelului</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Date portofel (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Copia de rezervă a eșuat</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>A apărut o eroare la salvarea datelor portofelului în noua locație.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n conexiune activă la rețeaua mosVantrel</numerusform>
            <numerusform>%n conexiuni active la rețeaua mosVantrel</numerusform>
            <numerusform>%n de conexiuni active la rețeaua mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sincronizare cu rețeaua...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloc rămas</numerusform>
            <numerusform>~%n blocuri rămase</numerusform>
            <numerusform>~%n de blocuri rămase</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>S-au descărcat %1 din %2 blocuri ale istoricului tranzacțiilor (%3% gata).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>S-au descărcat %1 blocuri ale istoricului tranzacțiilor.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizat</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Se recuperează...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Ultimul bloc primit a fost generat %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Portofelul este &lt;b&gt;criptat&lt;/b&gt; și în prezent &lt;b&gt;deblocat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Portofelul este &lt;b&gt;criptat&lt;/b&gt; și în prezent &lt;b&gt;blocat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking în curs.&lt;br&gt;Ponderea dumneavoastră este %1&lt;br&gt;Ponderea rețelei este %2&lt;br&gt;Timp estimat până la o recompensă: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Fără staking, deoarece portofelul este blocat</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Fără staking, deoarece portofelul este deconectat</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Fără staking, deoarece portofelul se sincronizează</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Fără staking, deoarece nu aveți monede mature</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Fără staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Această tranzacție depășește limita de mărime. O puteți trimite totuși cu o taxă de %1, care merge la nodurile ce procesează tranzacția și ajută la susținerea rețelei. Doriți să plătiți taxa?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmați taxa tranzacției</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Tranzacție trimisă</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Tranzacție primită</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Suma: %2
Tipul: %3
Adresa: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>A apărut o eroare gravă. mosVantrel nu mai poate continua în siguranță și se va închide.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>acum %n secundă</numerusform>
            <numerusform>acum %n secunde</numerusform>
            <numerusform>acum %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>acum %n minut</numerusform>
            <numerusform>acum %n minute</numerusform>
            <numerusform>acum %n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>acum %n oră</numerusform>
            <numerusform>acum %n ore</numerusform>
            <numerusform>acum %n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>acum %n zi</numerusform>
            <numerusform>acum %n zile</numerusform>
            <numerusform>acum %n de zile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alertă de rețea</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Controlul monedelor</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantitate:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Octeți:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Sumă:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritate:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxă:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Ieșire mică:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>După taxă:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Rest:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(De)selectează tot</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Mod arbore</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Mod listă</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmări</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pondere</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritate</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiază adresa</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiază eticheta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiază suma</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiază ID-ul tranzacției</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiază cantitatea</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiază taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiază suma după taxă</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiază octeții</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiază prioritatea</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiază ieșirea mică</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiază restul</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>cea mai mare</translation>
    </message>
    <message>
        <source>high</source>
        <translation>mare</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medie-mare</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medie</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>mică-medie</translation>
    </message>
    <message>
        <source>low</source>
        <translation>mică</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>cea mai mică</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Această etichetă devine roșie dacă mărimea tranzacției depășește 10000 de octeți.

 Înseamnă că este necesară o taxă de cel puțin %1 pe kB.

 Poate varia cu +/- 1 octet pe intrare.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Tranzacțiile cu prioritate mai mare intră mai ușor într-un bloc.

Această etichetă devine roșie dacă prioritatea este mai mică decât „medie”.

 Înseamnă că este necesară o taxă de cel puțin %1 pe kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Această etichetă devine roșie dacă un destinatar primește o sumă mai mică decât %1.

 Înseamnă că este necesară o taxă de cel puțin %2. 

 Sumele sub 0,546 din taxa minimă de retransmitere sunt afișate ca PRAF.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Această etichetă devine roșie dacă restul este mai mic decât %1.

 Înseamnă că este necesară o taxă de cel puțin %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(fără etichetă)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(rest)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>rest de la %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Editează adresa</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etichetă</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Eticheta asociată acestei intrări din agenda de adrese</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresă</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adresa asociată acestei intrări din agenda de adrese. Poate fi modificată doar pentru adresele de trimitere.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Adresă nouă de primire</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Adresă nouă de trimitere</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Editează adresa de primire</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Editează adresa de trimitere</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Adresa introdusă „%1” nu este o adresă mosVantrel validă.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Adresa introdusă „%1” este deja în agenda de adrese.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Portofelul nu a putut fi deblocat.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Generarea cheii noi a eșuat.</translation>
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
        <translation>versiunea</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilizare:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opțiuni din linia de comandă</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opțiuni ale interfeței</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Setează limba, de exemplu „de_DE” (implicit: limba sistemului)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Pornește minimizat</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Arată ecranul de întâmpinare la pornire (implicit: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Taxă de tranzacție opțională pe kB, care ajută la procesarea rapidă a tranzacțiilor. Majoritatea tranzacțiilor au 1 kB. Se recomandă o taxă de 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Plătește &amp;taxa de tranzacție</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Suma rezervată nu participă la staking și de aceea poate fi cheltuită oricând.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervă</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Pornește automat mosVantrel după autentificarea în sistem.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Pornește mosVantrel la autentificarea în &amp;sistem</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Detașează bazele de date ale blocurilor și adreselor la oprire. Astfel pot fi mutate în alt director de date, dar oprirea durează mai mult. Portofelul este detașat întotdeauna.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Detașează bazele de date la oprire</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rețea</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Deschide automat portul clientului mosVantrel pe router. Funcționează doar dacă routerul suportă UPnP și funcția este activă.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapează portul prin &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Conectare la rețeaua mosVantrel printr-un proxy SOCKS (de exemplu, la conectarea prin Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Co&amp;nectează prin proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Adresa IP a proxy-ului (de exemplu, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;t:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Portul proxy-ului (de exemplu, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Versiune SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versiunea SOCKS a proxy-ului (de exemplu, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fereastră</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Arată doar o pictogramă în zona de notificare după minimizarea ferestrei.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizează în zona de notificare în loc de bara de activități</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimizează în loc să închidă aplicația la închiderea ferestrei. Cu această opțiune activă, aplicația se închide doar prin Ieșire din meniu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimizează la înc&amp;hidere</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afișare</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Limba &amp;interfeței:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Aici se poate seta limba interfeței. Setarea va avea efect după repornirea mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unitatea de afișare a sumelor:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Alegeți subdiviziunea implicită afișată în interfață și la trimiterea monedelor.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Dacă se afișează sau nu adresele mosVantrel în lista de tranzacții.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Afișează a&amp;dresele în lista de tranzacții</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Dacă se afișează sau nu funcțiile de control al monedelor.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;lează</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Apli&amp;că</translation>
    </message>
    <message>
        <source>default</source>
        <translation>implicit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Setarea va avea efect după repornirea mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Adresa proxy indicată nu este validă.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Afișează funcțiile de control al &amp;monedelor</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Informațiile afișate pot fi învechite. Portofelul se sincronizează automat cu rețeaua mosVantrel după stabilirea unei conexiuni, dar procesul nu s-a încheiat încă.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Soldul dumneavoastră total actual</translation>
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
        <translation>Totalul monedelor în stake care încă nu contează în soldul actual</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>În așteptare:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Totalul tranzacțiilor care încă nu au fost confirmate și încă nu contează în soldul actual</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponibil:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Soldul dumneavoastră disponibil actual</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Imatur:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Sold minat care încă nu s-a maturizat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tranzacții recente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nesincronizat</translation>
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
        <translation>mosVantrel - Fereastră de depanare</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informații</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Numele clientului</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versiunea clientului</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versiunea OpenSSL folosită</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data compilării</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Ora pornirii</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Număr de conexiuni</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Pe rețeaua de test</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Lanț de blocuri</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Numărul actual de blocuri</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Numărul total estimat de blocuri</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Ora ultimului bloc</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fișier jurnal de depanare</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Deschide fișierul jurnal de depanare al mosVantrel din directorul de date curent. Poate dura câteva secunde pentru fișiere mari.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opțiuni din linia de comandă</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Arată mesajul de ajutor al mosVantrel-Qt cu lista opțiunilor din linia de comandă ale mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Arată</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consolă</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Golește consola</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Bun venit în consola RPC a mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Folosiți săgețile sus și jos pentru a naviga în istoric și &lt;b&gt;Ctrl-L&lt;/b&gt; pentru a goli ecranul.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Tastați &lt;b&gt;help&lt;/b&gt; pentru o prezentare a comenzilor disponibile.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Eroare de analiză: &apos; sau &quot; fără pereche</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Trimite monede</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funcții de control al monedelor</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Intrări...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Selectate automat</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fonduri insuficiente!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantitate:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Octeți:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Sumă:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritate:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medie</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxă:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Ieșire mică:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>După taxă:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Returnează restul</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Adresă personalizată pentru rest</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Împarte în blocuri</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Numărul de blocuri de creat:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Mărimea blocului:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Trimite către mai mulți destinatari deodată</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Adaugă &amp;destinatar</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Elimină toate câmpurile tranzacției</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Șterge &amp;tot</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Sold:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Confirmați trimiterea</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Trimit&amp;e</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduceți o adresă mosVantrel (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Numărul de blocuri de creat</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiază cantitatea</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiază suma</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiază taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiază suma după taxă</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiază octeții</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiază prioritatea</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiază ieșirea mică</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiază restul</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Instrumentul de împărțire în blocuri nu funcționează cu mai multe adrese. Încercați din nou.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Instrumentul de împărțire în blocuri poate crea cel mult %1 blocuri din această sumă. Încercați din nou.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; în %4 blocuri de câte %5 către %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; către %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Confirmați trimiterea monedelor</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Sigur doriți să trimiteți %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Suma de plată trebuie să fie mai mare decât 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adresa destinatarului nu este validă; verificați-o din nou.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Suma depășește soldul dumneavoastră.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Totalul depășește soldul dumneavoastră când se include taxa de tranzacție de %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Adresă duplicată: se poate trimite doar o dată către fiecare adresă la o trimitere.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Eroare: crearea tranzacției a eșuat.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Eroare: tranzacția a fost respinsă. Se poate întâmpla dacă unele monede din portofel au fost deja cheltuite, de exemplu dacă ați folosit o copie a wallet.dat și monedele au fost cheltuite în copie, dar nu au fost marcate aici ca cheltuite.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Nu se pot folosi în același timp o adresă personalizată pentru rest și returnarea restului. Încercați din nou.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ATENȚIE: adresă mosVantrel nevalidă</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(fără etichetă)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ATENȚIE: adresă de rest necunoscută</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Plătește către:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa către care se trimite plata (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Alegeți adresa din agenda de adrese</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Lipește adresa din clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Elimină acest destinatar</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Eti&amp;chetă:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Introduceți o etichetă pentru această adresă ca s-o adăugați în agenda de adrese</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Sumă:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduceți o adresă mosVantrel (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Semnături - Semnează / verifică un mesaj</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Semnează mesajul</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Puteți semna mesaje cu adresele dumneavoastră pentru a dovedi că vă aparțin. Aveți grijă să nu semnați nimic vag: atacurile de tip phishing pot încerca să vă facă să vă semnați identitatea în favoarea lor. Semnați doar declarații complet detaliate cu care sunteți de acord.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa cu care se semnează mesajul (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduceți o adresă mosVantrel (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Alegeți o adresă din agenda de adrese</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Lipește adresa din clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Introduceți aici mesajul pe care doriți să-l semnați</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Faceți clic pe „Semnează mesajul” pentru a genera semnătura</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copiază semnătura curentă în clipboardul sistemului</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Semnează mesajul pentru a dovedi că dețineți această adresă mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Resetează toate câmpurile de semnare</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Șterge &amp;tot</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verifică mesajul</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Introduceți mai jos adresa semnatarului, mesajul (copiați exact rândurile noi, spațiile, tabulatoarele etc.) și semnătura pentru a verifica mesajul. Nu citiți în semnătură mai mult decât scrie în mesajul semnat, ca să nu fiți păcălit de un atac de tip om-la-mijloc.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa cu care a fost semnat mesajul (de ex. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Introduceți semnătura mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verifică mesajul pentru a vă asigura că a fost semnat cu adresa mosVantrel indicată</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Resetează toate câmpurile de verificare</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Adresa introdusă nu este validă.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Verificați adresa și încercați din nou.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Adresa introdusă nu corespunde unei chei.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Deblocarea portofelului a fost anulată.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Cheia privată pentru adresa introdusă nu este disponibilă.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Semnarea mesajului a eșuat.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mesaj semnat.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Semnătura nu a putut fi decodată.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Verificați semnătura și încercați din nou.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Semnătura nu se potrivește cu rezumatul mesajului.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Verificarea mesajului a eșuat.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mesaj verificat.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Deschisă până la %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Deschisă pentru %n bloc</numerusform>
            <numerusform>Deschisă pentru %n blocuri</numerusform>
            <numerusform>Deschisă pentru %n de blocuri</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>în conflict</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/deconectat</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/neconfirmată</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, încă nu a fost difuzată cu succes</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, difuzată prin %n nod</numerusform>
            <numerusform>, difuzată prin %n noduri</numerusform>
            <numerusform>, difuzată prin %n de noduri</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursa</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generat</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>necunoscut</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Către</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>adresă proprie</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etichetă</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>se maturizează peste încă %n bloc</numerusform>
            <numerusform>se maturizează peste încă %n blocuri</numerusform>
            <numerusform>se maturizează peste încă %n de blocuri</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>neacceptată</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Taxa tranzacției</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Suma netă</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID-ul tranzacției</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Monedele generate trebuie să se maturizeze %1 blocuri înainte de a putea fi cheltuite. Când ați generat acest bloc, a fost difuzat în rețea pentru a fi adăugat în lanțul de blocuri. Dacă nu intră în lanț, starea lui se va schimba în „neacceptată” și nu va putea fi cheltuit. Se poate întâmpla ocazional dacă alt nod generează un bloc la câteva secunde după al dumneavoastră.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informații de depanare</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Tranzacție</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Intrări</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>true</source>
        <translation>adevărat</translation>
    </message>
    <message>
        <source>false</source>
        <translation>fals</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n confirmare</numerusform>
            <numerusform>%n confirmări</numerusform>
            <numerusform>%n de confirmări</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detaliile tranzacției</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Acest panou arată o descriere detaliată a tranzacției</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Deschisă până la %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Deschisă încă %n bloc</numerusform>
            <numerusform>Deschisă încă %n blocuri</numerusform>
            <numerusform>Deschisă încă %n de blocuri</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Neconfirmată</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>În conflict</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Acest bloc nu a fost primit de niciun alt nod și probabil nu va fi acceptat!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generat, dar neacceptat</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minat</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Trimis către</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Primit cu</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Primit de la</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Plată către dumneavoastră</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/a)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Starea tranzacției. Țineți mouse-ul deasupra acestui câmp pentru a vedea numărul de confirmări.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data și ora la care a fost primită tranzacția.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipul tranzacției.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Adresa de destinație a tranzacției.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Suma scăzută din sold sau adăugată la acesta.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confirmată (%n confirmare)</numerusform>
            <numerusform>Confirmată (%n confirmări)</numerusform>
            <numerusform>Confirmată (%n de confirmări)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Imatură (%n confirmare, disponibilă după %1)</numerusform>
            <numerusform>Imatură (%n confirmări, disponibilă după %1)</numerusform>
            <numerusform>Imatură (%n de confirmări, disponibilă după %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Se confirmă (%n din %1 confirmări recomandate)</numerusform>
            <numerusform>Se confirmă (%n din %1 confirmări recomandate)</numerusform>
            <numerusform>Se confirmă (%n din %1 confirmări recomandate)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Săptămâna aceasta</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Luna aceasta</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Luna trecută</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Anul acesta</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Interval...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Primite cu</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Trimise către</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Către dumneavoastră</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minate</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Introduceți adresa sau eticheta de căutat</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Suma minimă</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiază adresa</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiază eticheta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiază suma</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiază ID-ul tranzacției</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editează eticheta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Arată detaliile tranzacției</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportă datele tranzacțiilor</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fișier separat prin virgule (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmată</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eroare la export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nu s-a putut scrie în fișierul %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>până la</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Se trimite...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Atenție: verificați dacă data și ora calculatorului sunt corecte! Dacă ceasul este greșit, mosVantrel nu va funcționa corect.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ATENȚIE: s-a detectat o încălcare a punctului de control sincronizat, dar a fost ignorată!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Atenție: această versiune este învechită, este necesară actualizarea!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Atenție: spațiul pe disc este redus!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ATENȚIE: s-a găsit un punct de control nevalid! Tranzacțiile afișate pot fi incorecte! Poate fi necesar să actualizați sau să anunțați dezvoltatorii.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nu se poate face legătura cu %s pe acest calculator. Probabil mosVantrel rulează deja.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nu se poate face legătura cu %s pe acest calculator (bind a returnat eroarea %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Se rescanează...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Eroare: portofel blocat, tranzacția nu poate fi creată  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Eroare: portofel deblocat doar pentru staking, tranzacția nu poate fi creată.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Eroare: această tranzacție necesită o taxă de cel puțin %s din cauza sumei, complexității sau folosirii unor fonduri primite recent  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Eroare: crearea tranzacției a eșuat  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Se trimite...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Eroare: tranzacția a fost respinsă.  Se poate întâmpla dacă unele monede din portofel au fost deja cheltuite, de exemplu dacă ați folosit o copie a wallet.dat și monedele au fost cheltuite în copie, dar nu au fost marcate aici ca cheltuite.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Sumă nevalidă</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fonduri insuficiente</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Atenție: fișierul portofelului nu a putut fi rescris după criptare; poate conține încă chei necriptate.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Atenție: jurnalele bazei de date nu au putut fi golite după criptare; pot conține încă chei necriptate.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Orice copie de rezervă anterioară a portofelului conține încă cheile necriptate: faceți o copie nouă și distrugeți-le pe cele vechi.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Acest mesaj de ajutor</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Specifică fișierul de configurare (implicit: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Specifică fișierul pid (implicit: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Specifică fișierul portofelului (în directorul de date)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Mărimea memoriei cache a bazei de date în megaocteți (implicit: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Mărimea jurnalului pe disc al bazei de date în megaocteți (implicit: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Timpul de așteptare pentru conexiune în milisecunde (implicit: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Conectare printr-un proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versiunea proxy-ului socks de folosit (4-5, implicit: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Folosește proxy-ul pentru a ajunge la serviciile ascunse tor (implicit: la fel ca -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permite căutări DNS pentru -addnode, -seednode și -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Ascultă conexiuni pe &lt;port&gt; (implicit: 56740 sau rețeaua de test: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Menține cel mult &lt;n&gt; conexiuni cu alte noduri (implicit: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Adaugă un nod la care să se conecteze și încearcă să mențină conexiunea deschisă</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Conectare doar la nodurile specificate</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Conectare la un nod pentru a obține adrese de noduri, apoi deconectare</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Specifică propria adresă publică</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Conectare doar la nodurile din rețeaua &lt;net&gt; (IPv4, IPv6 sau Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descoperă propria adresă IP (implicit: 1 la ascultare și fără -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Acceptă conexiuni din exterior (implicit: 1 fără -proxy sau -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Leagă la adresa dată. Folosiți notația [gazdă]:port pentru IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Găsește noduri prin căutare DNS (implicit: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Faceți staking cu monedele pentru a susține rețeaua și a obține recompense (implicit: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizează ora cu alte noduri. Dezactivați dacă ora sistemului este precisă, de ex. sincronizată prin NTP (implicit: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Politica punctelor de control sincronizate (implicit: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Pragul pentru deconectarea nodurilor cu comportament necorespunzător (implicit: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Numărul de secunde în care nodurile cu comportament necorespunzător nu se pot reconecta (implicit: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Memoria tampon maximă de primire pe conexiune, &lt;n&gt;*1000 octeți (implicit: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Memoria tampon maximă de trimitere pe conexiune, &lt;n&gt;*1000 octeți (implicit: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Detașează bazele de date ale blocurilor și adreselor. Prelungește oprirea (implicit: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Taxa pe KB de adăugat la tranzacțiile pe care le trimiteți</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Acceptă comenzi din linia de comandă și JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Folosește rețeaua de test</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Afișează informații suplimentare de depanare. Implică toate celelalte opțiuni -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Afișează informații suplimentare de depanare a rețelei</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Adaugă marca de timp în fața ieșirii de depanare</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Micșorează fișierul debug.log la pornirea clientului (implicit: 1 fără -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Trimite informațiile de urmărire/depanare la consolă în loc de fișierul debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Numele de utilizator pentru conexiunile JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Parola pentru conexiunile JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permite conexiuni JSON-RPC de la adresa IP specificată</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Trimite comenzi nodului care rulează la &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Execută o comandă când se schimbă cel mai bun bloc (%s din cmd este înlocuit cu hash-ul blocului)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Execută o comandă când se schimbă o tranzacție din portofel (%s din cmd este înlocuit cu TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Cere confirmări pentru rest (implicit: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Impune scripturilor de tranzacție folosirea operatorilor PUSH canonici (implicit: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Execută o comandă când se primește o alertă relevantă (%s din cmd este înlocuit cu mesajul)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Actualizează portofelul la cel mai nou format</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Setează mărimea rezervei de chei la &lt;n&gt; (implicit: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Rescanează lanțul de blocuri pentru tranzacțiile lipsă ale portofelului</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Încearcă recuperarea cheilor private dintr-un wallet.dat deteriorat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Câte blocuri se verifică la pornire (implicit: 2500, 0 = toate)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Cât de amănunțită este verificarea blocurilor (0-6, implicit: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importă blocuri dintr-un fișier blk000?.dat extern</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Mărimea minimă a blocului în octeți (implicit: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Mărimea maximă a tranzacțiilor cu prioritate mare/taxă mică în octeți (implicit: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Folosește OpenSSL (https) pentru conexiunile JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Fișierul certificatului serverului (implicit: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Cheia privată a serverului (implicit: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifruri acceptate (implicit: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opțiuni de creare a blocurilor:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opțiuni SSL: (consultați wiki-ul Caldrix pentru instrucțiuni de configurare SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Sumă nevalidă pentru -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Atenție: -paytxfee are o valoare foarte mare! Aceasta este taxa pe care o veți plăti când trimiteți o tranzacție.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Sumă nevalidă pentru -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Portofelul %s se află în afara directorului de date %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nu se poate bloca directorul de date %s.  Probabil mosVantrel rulează deja.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Port nevalid pentru %s: &apos;%s&apos; (sunt permise valori de la 1 la 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Se verifică integritatea bazei de date...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Eroare la inițializarea mediului bazei de date %s! Pentru recuperare, FACEȚI O COPIE DE REZERVĂ A ACELUI DIRECTOR, apoi ștergeți tot din el, cu excepția wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>S-a cerut o versiune necunoscută de proxy -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rețea necunoscută specificată în -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Adresă -proxy nevalidă: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Adresă -tor nevalidă: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nu se poate rezolva adresa -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nu s-a putut asculta pe niciun port. Folosiți -listen=0 dacă asta doriți.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nu se poate rezolva adresa -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Sumă nevalidă pentru -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Nu se poate semna punctul de control; checkpointkey greșită?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Se încarcă indexul blocurilor...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Eroare la încărcarea blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Se importă fișierul de date al lanțului de blocuri.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Nu se poate deschide fișierul de blocuri %s pentru import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Nu s-a importat niciun bloc din fișierele -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Se importă fișierul de pornire al lanțului de blocuri.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Se încarcă adresele...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Eroare: nodul nu a putut fi pornit</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Încărcare finalizată</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Eroare la încărcarea wallet.dat: portofel deteriorat</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Atenție: eroare la citirea wallet.dat! Toate cheile au fost citite corect, dar datele tranzacțiilor sau intrările din agenda de adrese pot lipsi sau pot fi incorecte.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Eroare la încărcarea wallet.dat: portofelul necesită o versiune mai nouă de mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Portofelul a trebuit rescris: reporniți mosVantrel pentru a termina</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Eroare la încărcarea wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Portofelul nu poate fi trecut la o versiune anterioară</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Adresa implicită nu poate fi scrisă</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Atenție: wallet.dat deteriorat, date salvate! wallet.dat original a fost salvat ca wallet.{timestamp}.bak în %s; dacă soldul sau tranzacțiile sunt incorecte, restaurați o copie de rezervă.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat deteriorat, salvarea a eșuat</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Se încarcă portofelul...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Trebuie să setați rpcpassword=&lt;password&gt; în fișierul de configurare:
%s
Dacă fișierul nu există, creați-l cu drept de citire doar pentru proprietar.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Pentru a folosi opțiunea %s</translation>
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
        <translation>%s, trebuie să setați o rpcpassword în fișierul de configurare:
 %s
Se recomandă folosirea următoarei parole aleatorii:
rpcuser=mosVantrelrpc
rpcpassword=%s
(nu trebuie să țineți minte această parolă)
Numele de utilizator și parola NU TREBUIE să fie la fel.
Dacă fișierul nu există, creați-l cu drept de citire doar pentru proprietar.
Se recomandă și setarea alertnotify, ca să fiți anunțat de probleme;
de exemplu: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>A apărut o eroare la configurarea portului RPC %u pentru ascultare pe IPv6, se trece la IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>A apărut o eroare la configurarea portului RPC %u pentru ascultare pe IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Specifică directorul de date (implicit: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Găsește noduri prin IRC (implicit: 0 sau rețeaua de test: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>La crearea tranzacțiilor, ignoră intrările cu valoare mai mică decât aceasta (implicit: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Ascultă conexiuni JSON-RPC pe &lt;port&gt; (implicit: 22246 sau rețeaua de test: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Mărimea maximă a blocului în octeți (implicit: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Fișierul de blocuri %s este deteriorat: %s. Restaurați directorul de date dintr-o copie de rezervă sau ștergeți fișierele de blocuri (blk0001.dat și următoarele) împreună cu baza de date a indexului de blocuri %s, pentru ca lanțul de blocuri să fie descărcat din nou.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Baza de date a indexului de blocuri %s nu poate fi folosită: %s. Restaurați directorul de date dintr-o copie de rezervă sau ștergeți %s împreună cu fișierele de blocuri (blk0001.dat și următoarele), pentru ca lanțul de blocuri să fie descărcat din nou.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Pe discul care conține directorul de date %s a rămas prea puțin spațiu: %llu kB liberi, sunt necesari cel puțin %llu kB. Eliberați spațiu și porniți din nou mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>rpcpassword-ul dat este același cu rpcuser-ul, ceea ce nu este permis: alegeți altul.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Atenție: %u dintre cheile portofelului sunt deteriorate și nu pot semna; restaurați portofelul dintr-o copie de rezervă.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Fișierul portofelului %s este o legătură către %s, care nu există. Nu se creează un portofel nou în locul lui: restaurați ținta legăturii sau ștergeți legătura pentru a începe un portofel nou.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Fișierul portofelului %s nu poate fi citit și scris: %s</translation>
    </message>
</context>
</TS>
