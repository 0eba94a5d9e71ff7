<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Apie mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versija&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Autorių teisės © 2014-2026 mosVantrel kūrėjai</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Tai eksperimentinė programinė įranga.

Platinama pagal MIT programinės įrangos licenciją, žr. pridedamą failą COPYING.

Šiame produkte yra OpenSSL Project sukurtos programinės įrangos, skirtos naudoti OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresų knyga</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Tai jūsų mosVantrel adresai mokėjimams gauti. Kiekvienam siuntėjui galite duoti kitą adresą, kad žinotumėte, kas jums moka.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Spustelėkite dukart, kad redaguotumėte adresą arba žymę</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Kurti naują adresą</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Naujas adresas</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopijuoti pažymėtą adresą į sistemos iškarpinę</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopijuoti adresą</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Rodyti &amp;QR kodą</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Pasirašykite žinutę, kad įrodytumėte, jog esate mosVantrel adreso savininkas</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Pasirašyti žinutę</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Patikrinkite žinutę, kad įsitikintumėte, jog ji pasirašyta nurodytu mosVantrel adresu</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Tikrinti žinutę</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Šalinti pažymėtą adresą iš sąrašo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ša&amp;linti</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopijuoti ž&amp;ymę</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redaguoti</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Eksportuoti adresų knygos duomenis</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kableliais atskirtų reikšmių failas (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eksportavimo klaida</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nepavyko įrašyti į failą %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Žymė</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nėra žymės)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Slaptafrazė</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Įveskite slaptafrazę</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nauja slaptafrazė</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Pakartokite naują slaptafrazę</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Neleidžia paprasto pinigų siuntimo, jei operacinės sistemos paskyra pažeista. Tikro saugumo nesuteikia.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Tik įkeitimui</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Įveskite naują piniginės slaptafrazę.&lt;br/&gt;Naudokite slaptafrazę iš &lt;b&gt;10 ar daugiau atsitiktinių simbolių&lt;/b&gt; arba &lt;b&gt;aštuonių ar daugiau žodžių&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Šifruoti piniginę</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Šiai operacijai atlikti reikia piniginės slaptafrazės, kad piniginė būtų atrakinta.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Atrakinti piniginę</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Šiai operacijai atlikti reikia piniginės slaptafrazės, kad piniginė būtų iššifruota.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Iššifruoti piniginę</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Keisti slaptafrazę</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Įveskite seną ir naują piniginės slaptafrazę.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Patvirtinkite piniginės šifravimą</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Įspėjimas: jei užšifruosite piniginę ir pamiršite slaptafrazę, &lt;b&gt;PRARASITE VISAS SAVO MONETAS&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Ar tikrai norite užšifruoti piniginę?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Nepavyko užšifruoti piniginės</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Įvestos slaptafrazės nesutampa.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Piniginė užšifruota</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel dabar bus uždaryta, kad būtų baigtas šifravimas. Atminkite, kad piniginės šifravimas negali visiškai apsaugoti jūsų monetų nuo vagystės, jei jūsų kompiuteris užkrėstas kenkėjiška programa.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>SVARBU: visas anksčiau padarytas piniginės failo atsargines kopijas reikėtų pakeisti naujai sukurtu, užšifruotu piniginės failu. Saugumo sumetimais ankstesnės neužšifruoto piniginės failo atsarginės kopijos taps nebenaudingos, kai tik pradėsite naudoti naują, užšifruotą piniginę.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Dėl vidinės klaidos nepavyko užšifruoti piniginės. Jūsų piniginė neužšifruota.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Nepavyko atrakinti piniginės</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Piniginei iššifruoti įvesta slaptafrazė neteisinga.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Nepavyko iššifruoti piniginės</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Piniginės slaptafrazė sėkmingai pakeista.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Įspėjimas: įjungtas Caps Lock klavišas!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blokų naršyklė</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portalas&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Vaizdo įrašai&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forumas&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Socialiniai tinklai&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Pokalbiai&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Naršyklė&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Svetainė&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikrotinklaraštis&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Pasiuntinys&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Skelbimų lenta&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Tinklaraštis&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Prekyba&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Blokų tyrėjas</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Pereiti į bloką</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Bloko aukštis:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Bloko maiša:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Bloko Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Bloko nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Bloko nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Bloko laiko žyma:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Bloko sudėtingumas:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekoduoti operaciją</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Operacijos ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Išeinanti vertė:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Mokesčiai:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Išvestys:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Įvestys:</translation>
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
        <translation>Piniginė</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Apžvalga</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Rodyti bendrą piniginės apžvalgą</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Siųsti</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Siųsti monetas į mosVantrel adresą</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Gauti</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Rodyti mokėjimams gauti skirtų adresų sąrašą</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Operacijos</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Naršyti operacijų istoriją</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Adresų &amp;knyga</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Redaguoti išsaugotų adresų ir žymių sąrašą</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Nuo&amp;rodos</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Naršyti nuorodas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Išeiti</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Išeiti iš programos</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Apie mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Rodyti informaciją apie mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Apie &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Rodyti informaciją apie Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Parin&amp;ktys...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Keisti mosVantrel konfigūracijos parinktis</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Rodyti / slėpti</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Šif&amp;ruoti piniginę...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Šifruoti arba iššifruoti piniginę</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Piniginės &amp;atsarginė kopija...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Padaryti piniginės atsarginę kopiją kitoje vietoje</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Keisti &amp;slaptafrazę...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Keisti piniginės šifravimui naudojamą slaptafrazę</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Atrakinti piniginę...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Atrakinti piniginę</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Užrakinti piniginę</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Užrakinti piniginę</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>&amp;Pasirašyti žinutę...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Tikrinti žinutę...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuoti...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Eksportuoti dabartinės kortelės duomenis į failą</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Derinimo konsolė</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Atverti derinimo ir diagnostikos konsolę</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nustatymai</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pagalba</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Kortelių įrankių juosta</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel klientas</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[bandomasis tinklas]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI apdorojimas</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Nepavyko išnagrinėti URI! Tai gali lemti neteisingas mosVantrel adresas arba netaisyklingi URI parametrai.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Piniginės atsarginė kopija</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Piniginės duomenys (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Nepavyko padaryti atsarginės kopijos</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Įrašant piniginės duomenis į naują vietą įvyko klaida.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktyvus ryšys su mosVantrel tinklu</numerusform>
            <numerusform>%n aktyvūs ryšiai su mosVantrel tinklu</numerusform>
            <numerusform>%n aktyvių ryšių su mosVantrel tinklu</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sinchronizuojama su tinklu...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>Liko ~%n blokas</numerusform>
            <numerusform>Liko ~%n blokai</numerusform>
            <numerusform>Liko ~%n blokų</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Atsisiųsta %1 iš %2 operacijų istorijos blokų (atlikta %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Atsisiųsta operacijų istorijos blokų: %1.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atnaujinta</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Vejamasi...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Paskutinis gautas blokas sukurtas %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Piniginė &lt;b&gt;užšifruota&lt;/b&gt; ir šiuo metu &lt;b&gt;atrakinta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Piniginė &lt;b&gt;užšifruota&lt;/b&gt; ir šiuo metu &lt;b&gt;užrakinta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Įkeičiama.&lt;br&gt;Jūsų svoris: %1&lt;br&gt;Tinklo svoris: %2&lt;br&gt;Numatomas laikas iki atlygio: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Neįkeičiama, nes piniginė užrakinta</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Neįkeičiama, nes piniginė neprisijungusi</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Neįkeičiama, nes piniginė sinchronizuojama</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Neįkeičiama, nes neturite subrendusių monetų</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Neįkeičiama</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ši operacija viršija dydžio ribą.  Vis tiek galite ją išsiųsti sumokėję %1 mokestį, kuris atitenka operaciją apdorojantiems mazgams ir padeda palaikyti tinklą.  Ar norite sumokėti mokestį?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Patvirtinkite operacijos mokestį</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Išsiųsta operacija</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Gaunama operacija</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Suma: %2
Tipas: %3
Adresas: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Įvyko lemtinga klaida. mosVantrel nebegali saugiai tęsti darbo ir bus uždaryta.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>prieš %n sekundę</numerusform>
            <numerusform>prieš %n sekundes</numerusform>
            <numerusform>prieš %n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>prieš %n minutę</numerusform>
            <numerusform>prieš %n minutes</numerusform>
            <numerusform>prieš %n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>prieš %n valandą</numerusform>
            <numerusform>prieš %n valandas</numerusform>
            <numerusform>prieš %n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>prieš %n dieną</numerusform>
            <numerusform>prieš %n dienas</numerusform>
            <numerusform>prieš %n dienų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundė</numerusform>
            <numerusform>%n sekundės</numerusform>
            <numerusform>%n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n valanda</numerusform>
            <numerusform>%n valandos</numerusform>
            <numerusform>%n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Tinklo įspėjimas</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Monetų valdymas</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kiekis:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Baitai:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritetas:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Mokestis:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Maža išvestis:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po mokesčio:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Grąža:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Žymėti / atžymėti visus</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Medžio rodinys</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Sąrašo rodinys</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Patvirtinimai</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Patvirtinta</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Svoris</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Žymė</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritetas</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopijuoti adresą</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopijuoti žymę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopijuoti sumą</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopijuoti operacijos ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopijuoti kiekį</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopijuoti mokestį</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopijuoti sumą po mokesčio</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopijuoti baitus</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopijuoti prioritetą</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopijuoti mažą išvestį</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopijuoti grąžą</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>aukščiausias</translation>
    </message>
    <message>
        <source>high</source>
        <translation>aukštas</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>vidutiniškai aukštas</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidutinis</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>vidutiniškai žemas</translation>
    </message>
    <message>
        <source>low</source>
        <translation>žemas</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>žemiausias</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>taip</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ši žymė tampa raudona, jei operacijos dydis viršija 10000 baitų.

 Tai reiškia, kad reikia bent %1 mokesčio už kB.

 Gali skirtis +/- 1 baitu kiekvienai įvesčiai.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Aukštesnio prioriteto operacijos greičiau patenka į bloką.

Ši žymė tampa raudona, jei prioritetas žemesnis nei „vidutinis“.

 Tai reiškia, kad reikia bent %1 mokesčio už kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ši žymė tampa raudona, jei kuris nors gavėjas gauna mažesnę sumą nei %1.

 Tai reiškia, kad reikia bent %2 mokesčio. 

 Sumos, mažesnės nei 0.546 minimalaus perdavimo mokesčio, rodomos kaip DULKĖS.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ši žymė tampa raudona, jei grąža mažesnė nei %1.

 Tai reiškia, kad reikia bent %2 mokesčio.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nėra žymės)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(grąža)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>grąža iš %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Redaguoti adresą</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>Žy&amp;mė</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Su šiuo adresų knygos įrašu susieta žymė</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresas</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Su šiuo adresų knygos įrašu susietas adresas. Jį galima keisti tik siuntimo adresams.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Naujas gavimo adresas</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Naujas siuntimo adresas</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Redaguoti gavimo adresą</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Redaguoti siuntimo adresą</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Įvestas adresas „%1“ nėra tinkamas mosVantrel adresas.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Įvestas adresas „%1“ jau yra adresų knygoje.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Nepavyko atrakinti piniginės.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Nepavyko sukurti naujo rakto.</translation>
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
        <translation>versija</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Naudojimas:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>komandinės eilutės parinktys</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Naudotojo sąsajos parinktys</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Nustatyti kalbą, pavyzdžiui, &quot;de_DE&quot; (numatytoji: sistemos lokalė)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Paleisti sumažintą</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Paleidžiant rodyti prisistatymo langą (numatytoji: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Pagrindinės</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Neprivalomas operacijos mokestis už kB, padedantis užtikrinti, kad jūsų operacijos būtų apdorotos greitai. Dauguma operacijų yra 1 kB. Rekomenduojamas mokestis – 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Mokėti operacijos &amp;mokestį</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Rezervuota suma nedalyvauja įkeitime, todėl ją galima išleisti bet kada.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervas</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automatiškai paleisti mosVantrel prisijungus prie sistemos.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Paleisti mosVantrel prisijungus prie &amp;sistemos</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Išjungiant atjungti blokų ir adresų duomenų bazes. Tada jas galima perkelti į kitą duomenų katalogą, bet išjungimas sulėtėja. Piniginė visada atjungiama.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Išjungiant atjungti &amp;duomenų bazes</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Tinklas</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automatiškai atverti mosVantrel kliento prievadą maršrutizatoriuje. Veikia tik tada, kai maršrutizatorius palaiko UPnP ir ši funkcija įjungta.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Persiųsti prievadą naudojant &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Jungtis prie mosVantrel tinklo per SOCKS tarpinį serverį (pvz., jungiantis per Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Jungtis per SOCKS tarpinį serverį:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Serverio &amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Tarpinio serverio IP adresas (pvz., 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Prie&amp;vadas:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Tarpinio serverio prievadas (pvz., 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS v&amp;ersija:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Tarpinio serverio SOCKS versija (pvz., 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Langas</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Sumažinus langą rodyti tik piktogramą pranešimų srityje.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Mažinti į pranešimų sritį, o ne į užduočių juostą</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Uždarant langą programą sumažinti, o ne išeiti. Kai ši parinktis įjungta, programa bus uždaryta tik meniu pasirinkus „Išeiti“.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Mažinti &amp;uždarant</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Rodymas</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Sąsajos kal&amp;ba:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Čia galima nustatyti naudotojo sąsajos kalbą. Nustatymas įsigalios iš naujo paleidus mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Sumų &amp;vienetas:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Pasirinkite numatytąjį vienetą, rodomą sąsajoje ir siunčiant monetas.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Ar rodyti mosVantrel adresus operacijų sąraše.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Rodyti adresus operacijų &amp;sąraše</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Ar rodyti monetų valdymo funkcijas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Pritai&amp;kyti</translation>
    </message>
    <message>
        <source>default</source>
        <translation>numatytasis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Šis nustatymas įsigalios iš naujo paleidus mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Nurodytas tarpinio serverio adresas neteisingas.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Rodyti monetų valdymo &amp;funkcijas</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Rodoma informacija gali būti pasenusi. Užmezgus ryšį, jūsų piniginė automatiškai sinchronizuojama su mosVantrel tinklu, tačiau šis procesas dar nebaigtas.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Iš viso:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Dabartinis bendras jūsų likutis</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Įkeista:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Įkeistų monetų suma, kuri dar neįskaičiuota į dabartinį likutį</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Laukiama:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Dar nepatvirtintų operacijų suma, kuri dar neįskaičiuota į dabartinį likutį</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Prieinama:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Dabartinis jūsų išleidžiamas likutis</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nesubrendę:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Iškastas likutis, kuris dar nesubrendo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naujausios operacijos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nesinchronizuota</translation>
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
        <translation>mosVantrel – derinimo langas</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacija</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel branduolys</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kliento pavadinimas</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Kliento versija</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Naudojama OpenSSL versija</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Sukūrimo data</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Paleidimo laikas</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Tinklas</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Ryšių skaičius</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Bandomajame tinkle</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokų grandinė</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Dabartinis blokų skaičius</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Numatomas bendras blokų skaičius</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Paskutinio bloko laikas</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Derinimo žurnalo failas</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Atverti mosVantrel derinimo žurnalo failą iš dabartinio duomenų katalogo. Dideliems žurnalo failams tai gali užtrukti kelias sekundes.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atidaryti</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Komandinės eilutės parinktys</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Rodyti mosVantrel-Qt žinyno pranešimą su galimų mosVantrel komandinės eilutės parinkčių sąrašu.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Rodyti</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konsolė</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Išvalyti konsolę</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Sveiki atvykę į mosVantrel RPC konsolę.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Istorijoje naršykite rodyklėmis aukštyn ir žemyn, o ekraną išvalykite paspaudę &lt;b&gt;Ctrl-L&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Įrašykite &lt;b&gt;help&lt;/b&gt;, kad pamatytumėte galimų komandų apžvalgą.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Nagrinėjimo klaida: nesuporuota &apos; arba &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Siųsti monetas</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Monetų valdymo funkcijos</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Įvestys...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Parinkta automatiškai</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nepakanka lėšų!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kiekis:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Baitai:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritetas:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidutinis</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Mokestis:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Maža išvestis:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po mokesčio:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Grąža</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Grąžinti grąžą</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Pasirinktinis grąžos adresas</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Skaidyti bloką</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Kuriamų blokų skaičius:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Bloko dydis:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Siųsti keliems gavėjams vienu metu</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Pridėti &amp;gavėją</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Pašalinti visus operacijos laukus</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Išvalyti viską</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Likutis:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Patvirtinti siuntimą</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Siųsti</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Įveskite mosVantrel adresą (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Kuriamų blokų skaičius</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopijuoti kiekį</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopijuoti sumą</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopijuoti mokestį</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopijuoti sumą po mokesčio</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopijuoti baitus</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopijuoti prioritetą</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopijuoti mažą išvestį</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopijuoti grąžą</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Blokų skaidymo įrankis neveikia su keliais adresais. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Blokų skaidymo įrankis iš šios sumos gali sukurti ne daugiau kaip %1 blokų. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %4 blokais po %5 adresu %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; adresu %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Patvirtinkite monetų siuntimą</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Ar tikrai norite išsiųsti %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ir </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Mokama suma turi būti didesnė nei 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Gavėjo adresas neteisingas, patikrinkite dar kartą.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Suma viršija jūsų likutį.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Įskaičiavus %1 operacijos mokestį, bendra suma viršija jūsų likutį.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Rastas pasikartojantis adresas; per vieną siuntimą kiekvienu adresu galima siųsti tik kartą.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Klaida: nepavyko sukurti operacijos.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Klaida: operacija atmesta. Taip gali nutikti, jei dalis jūsų piniginės monetų jau išleista, pavyzdžiui, jei naudojote wallet.dat kopiją ir monetos buvo išleistos kopijoje, bet čia nepažymėtos kaip išleistos.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Negalima vienu metu naudoti pasirinktinio grąžos adreso ir grąžos grąžinimo. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>ĮSPĖJIMAS: neteisingas mosVantrel adresas</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nėra žymės)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>ĮSPĖJIMAS: nežinomas grąžos adresas</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Mokėti &amp;kam:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresas, kuriuo siunčiamas mokėjimas  (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Pasirinkti adresą iš adresų knygos</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Įklijuoti adresą iš iškarpinės</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Pašalinti šį gavėją</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Žy&amp;mė:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Įveskite šio adreso žymę, kad jis būtų įtrauktas į adresų knygą</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>S&amp;uma:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Įveskite mosVantrel adresą (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Parašai – pasirašyti / tikrinti žinutę</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Pasirašyti žinutę</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Savo adresais galite pasirašyti žinutes, kad įrodytumėte, jog jie priklauso jums. Būkite atsargūs ir nepasirašykite nieko neaiškaus, nes sukčiavimo atakomis gali būti bandoma apgaule priversti jus perleisti savo tapatybę. Pasirašykite tik išsamius teiginius, su kuriais sutinkate.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresas, kuriuo pasirašoma žinutė (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Įveskite mosVantrel adresą (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Pasirinkite adresą iš adresų knygos</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Įklijuoti adresą iš iškarpinės</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Čia įveskite žinutę, kurią norite pasirašyti</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Spustelėkite „Pasirašyti žinutę“, kad būtų sukurtas parašas</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopijuoti dabartinį parašą į sistemos iškarpinę</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Pasirašykite žinutę, kad įrodytumėte, jog šis mosVantrel adresas priklauso jums</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Išvalyti visus žinutės pasirašymo laukus</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Išvalyti viską</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Tikrinti žinutę</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Norėdami patikrinti žinutę, žemiau įveskite pasirašiusį adresą, žinutę (tiksliai nukopijuokite eilučių lūžius, tarpus, tabuliacijas ir kt.) ir parašą. Neįžvelkite parašo daugiau, nei yra pačioje pasirašytoje žinutėje, kad jūsų neapgautų atakuojantysis per tarpininką.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresas, kuriuo žinutė buvo pasirašyta (pvz., TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Įveskite mosVantrel parašą</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Patikrinkite žinutę, kad įsitikintumėte, jog ji pasirašyta nurodytu mosVantrel adresu</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Išvalyti visus žinutės tikrinimo laukus</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Įvestas adresas neteisingas.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Patikrinkite adresą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Įvestas adresas nesusijęs su jokiu raktu.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Piniginės atrakinimas atšauktas.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Įvesto adreso privatusis raktas nepasiekiamas.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Nepavyko pasirašyti žinutės.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Žinutė pasirašyta.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Nepavyko dekoduoti parašo.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Patikrinkite parašą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Parašas neatitinka žinutės santraukos.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Nepavyko patikrinti žinutės.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Žinutė patikrinta.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Atvira iki %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Atvira %n bloką</numerusform>
            <numerusform>Atvira %n blokus</numerusform>
            <numerusform>Atvira %n blokų</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>konfliktinė</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/neprisijungta</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nepatvirtinta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, dar nesėkmingai transliuota</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, transliuota per %n mazgą</numerusform>
            <numerusform>, transliuota per %n mazgus</numerusform>
            <numerusform>, transliuota per %n mazgų</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Šaltinis</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Sugeneruota</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nuo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nežinoma</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>nuosavas adresas</translation>
    </message>
    <message>
        <source>label</source>
        <translation>žymė</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kreditas</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>subręs po %n bloko</numerusform>
            <numerusform>subręs po %n blokų</numerusform>
            <numerusform>subręs po %n blokų</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nepriimta</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debetas</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Operacijos mokestis</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Grynoji suma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Žinutė</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Operacijos ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Sugeneruotos monetos turi subręsti %1 blokų, kad jas būtų galima išleisti. Kai sugeneravote šį bloką, jis buvo transliuotas į tinklą, kad būtų įtrauktas į blokų grandinę. Jei jo nepavyks įtraukti į grandinę, jo būsena pasikeis į „nepriimta“ ir jo nebus galima išleisti. Taip kartais nutinka, jei kitas mazgas sugeneruoja bloką per kelias sekundes nuo jūsiškio.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Derinimo informacija</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Operacija</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Įvestys</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>true</source>
        <translation>tiesa</translation>
    </message>
    <message>
        <source>false</source>
        <translation>netiesa</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n patvirtinimas</numerusform>
            <numerusform>%n patvirtinimai</numerusform>
            <numerusform>%n patvirtinimų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Operacijos informacija</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Šiame skydelyje rodomas išsamus operacijos aprašas</translation>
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
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Atvira iki %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Atvira dar %n bloką</numerusform>
            <numerusform>Atvira dar %n blokus</numerusform>
            <numerusform>Atvira dar %n blokų</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nepatvirtinta</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Konfliktinė</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Šio bloko negavo joks kitas mazgas ir jis tikriausiai nebus priimtas!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Sugeneruota, bet nepriimta</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Iškasta</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Išsiųsta adresu</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Gauta adresu</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Gauta iš</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Mokėjimas sau</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(nėra)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Operacijos būsena. Užveskite žymeklį ant šio lauko, kad pamatytumėte patvirtinimų skaičių.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Operacijos gavimo data ir laikas.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Operacijos tipas.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Operacijos paskirties adresas.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Iš likučio atimta arba prie jo pridėta suma.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Patvirtinta (%n patvirtinimas)</numerusform>
            <numerusform>Patvirtinta (%n patvirtinimai)</numerusform>
            <numerusform>Patvirtinta (%n patvirtinimų)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nesubrendusi (%n patvirtinimas, bus prieinama po %1)</numerusform>
            <numerusform>Nesubrendusi (%n patvirtinimai, bus prieinama po %1)</numerusform>
            <numerusform>Nesubrendusi (%n patvirtinimų, bus prieinama po %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Tvirtinama (%n iš %1 rekomenduojamų patvirtinimų)</numerusform>
            <numerusform>Tvirtinama (%n iš %1 rekomenduojamų patvirtinimų)</numerusform>
            <numerusform>Tvirtinama (%n iš %1 rekomenduojamų patvirtinimų)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Visos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Šią savaitę</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Šį mėnesį</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Praėjusį mėnesį</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Šiais metais</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalas...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Gauta adresu</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Išsiųsta adresu</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Iškasta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Paieškai įveskite adresą arba žymę</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. suma</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopijuoti adresą</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopijuoti žymę</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopijuoti sumą</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopijuoti operacijos ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redaguoti žymę</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Rodyti operacijos informaciją</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Eksportuoti operacijų duomenis</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Kableliais atskirtų reikšmių failas (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Patvirtinta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Žymė</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Eksportavimo klaida</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nepavyko įrašyti į failą %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalas:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>iki</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Siunčiama...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Įspėjimas: patikrinkite, ar jūsų kompiuterio data ir laikas teisingi! Jei laikrodis netikslus, mosVantrel neveiks tinkamai.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>ĮSPĖJIMAS: aptiktas sinchronizuoto kontrolinio taško pažeidimas, bet praleistas!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Įspėjimas: ši versija pasenusi, būtina atnaujinti!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Įspėjimas: mažai vietos diske!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>ĮSPĖJIMAS: rastas neteisingas kontrolinis taškas! Rodomos operacijos gali būti neteisingos! Gali reikėti atnaujinti programą arba pranešti kūrėjams.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nepavyko susieti su %s šiame kompiuteryje. Tikriausiai mosVantrel jau veikia.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nepavyko susieti su %s šiame kompiuteryje (bind grąžino klaidą %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Skenuojama iš naujo...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Klaida: piniginė užrakinta, operacijos sukurti neįmanoma  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Klaida: piniginė atrakinta tik įkeitimui, operacijos sukurti neįmanoma.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Klaida: dėl sumos, sudėtingumo ar neseniai gautų lėšų naudojimo šiai operacijai reikia bent %s operacijos mokesčio  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Klaida: nepavyko sukurti operacijos  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Siunčiama...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Klaida: operacija atmesta.  Taip gali nutikti, jei dalis jūsų piniginės monetų jau išleista, pavyzdžiui, jei naudojote wallet.dat kopiją ir monetos buvo išleistos kopijoje, bet čia nepažymėtos kaip išleistos.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Neteisinga suma</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nepakanka lėšų</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Įspėjimas: po šifravimo nepavyko perrašyti piniginės failo; jame dar gali būti neužšifruotų raktų.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Įspėjimas: po šifravimo nepavyko išvalyti duomenų bazės žurnalų; juose dar gali būti neužšifruotų raktų.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Visose ankstesnėse piniginės atsarginėse kopijose raktai tebėra neužšifruoti: padarykite naują atsarginę kopiją, o senas sunaikinkite.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Šis žinyno pranešimas</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Nurodyti konfigūracijos failą (numatytasis: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Nurodyti pid failą (numatytasis: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Nurodyti piniginės failą (duomenų kataloge)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Nustatyti duomenų bazės podėlio dydį megabaitais (numatytasis: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Nustatyti duomenų bazės disko žurnalo dydį megabaitais (numatytasis: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Nurodyti ryšio laukimo laiką milisekundėmis (numatytasis: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Jungtis per socks tarpinį serverį</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Pasirinkti naudojamo socks tarpinio serverio versiją (4-5, numatytoji: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Naudoti tarpinį serverį tor paslėptoms paslaugoms pasiekti (numatytasis: toks pat kaip -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Leisti DNS užklausas parinktims -addnode, -seednode ir -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Laukti ryšių prievade &lt;port&gt; (numatytasis: 56740, bandomajame tinkle: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Palaikyti ne daugiau kaip &lt;n&gt; ryšių su kitais mazgais (numatytasis: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Pridėti mazgą, prie kurio jungtis ir stengtis palaikyti ryšį</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Jungtis tik prie nurodyto (-ų) mazgo (-ų)</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Prisijungti prie mazgo, gauti kitų mazgų adresus ir atsijungti</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Nurodyti savo viešąjį adresą</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Jungtis tik prie tinklo &lt;net&gt; mazgų (IPv4, IPv6 arba Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Aptikti savo IP adresą (numatytasis: 1, kai laukiama ryšių ir nėra -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Priimti ryšius iš išorės (numatytasis: 1, jei nėra -proxy arba -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Susieti su nurodytu adresu. IPv6 adresams naudokite žymėjimą [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Ieškoti kitų mazgų DNS užklausomis (numatytasis: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Įkeisti savo monetas, kad paremtumėte tinklą ir gautumėte atlygį (numatytasis: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sinchronizuoti laiką su kitais mazgais. Išjunkite, jei jūsų sistemos laikas tikslus, pvz., sinchronizuojamas per NTP (numatytasis: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Kontrolinių taškų sinchronizavimo politika (numatytoji: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Netinkamai besielgiančių mazgų atjungimo slenkstis (numatytasis: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Kiek sekundžių neleisti netinkamai besielgiantiems mazgams vėl prisijungti (numatytasis: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Didžiausias vieno ryšio gavimo buferis, &lt;n&gt;*1000 baitų (numatytasis: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Didžiausias vieno ryšio siuntimo buferis, &lt;n&gt;*1000 baitų (numatytasis: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Atjungti blokų ir adresų duomenų bazes. Pailgina išjungimo laiką (numatytasis: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Mokestis už KB, pridedamas prie jūsų siunčiamų operacijų</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Priimti komandinės eilutės ir JSON-RPC komandas</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Naudoti bandomąjį tinklą</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Išvesti papildomą derinimo informaciją. Apima visas kitas -debug* parinktis</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Išvesti papildomą tinklo derinimo informaciją</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Derinimo išvesties pradžioje pridėti laiko žymą</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Kliento paleidimo metu sumažinti debug.log failą (numatytasis: 1, kai nėra -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Siųsti sekimo ir derinimo informaciją į konsolę, o ne į debug.log failą</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC ryšių naudotojo vardas</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC ryšių slaptažodis</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Leisti JSON-RPC ryšius iš nurodyto IP adreso</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Siųsti komandas mazgui, veikiančiam adresu &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Vykdyti komandą, kai pasikeičia geriausias blokas (%s komandoje pakeičiamas bloko maiša)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Vykdyti komandą, kai pasikeičia piniginės operacija (%s komandoje pakeičiamas TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Reikalauti grąžos patvirtinimų (numatytasis: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Reikalauti, kad operacijų scenarijai naudotų kanoninius PUSH operatorius (numatytasis: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Vykdyti komandą, kai gaunamas aktualus įspėjimas (%s komandoje pakeičiamas žinute)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Atnaujinti piniginę į naujausią formatą</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Nustatyti raktų telkinio dydį į &lt;n&gt; (numatytasis: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Iš naujo skenuoti blokų grandinę ieškant trūkstamų piniginės operacijų</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Bandyti atkurti privačiuosius raktus iš sugadinto wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Kiek blokų tikrinti paleidžiant (numatytasis: 2500, 0 = visus)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Kiek nuodugniai tikrinami blokai (0-6, numatytasis: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importuoja blokus iš išorinio blk000?.dat failo</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Nustatyti mažiausią bloko dydį baitais (numatytasis: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Nustatyti didžiausią aukšto prioriteto / mažo mokesčio operacijų dydį baitais (numatytasis: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Naudoti OpenSSL (https) JSON-RPC ryšiams</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Serverio sertifikato failas (numatytasis: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Serverio privatusis raktas (numatytasis: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Priimtini šifrai (numatytasis: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Parinktys:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Blokų kūrimo parinktys:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL parinktys: (SSL sąrankos instrukcijas žr. Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neteisinga -paytxfee=&lt;amount&gt; suma: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Įspėjimas: -paytxfee nustatytas labai didelis! Tai operacijos mokestis, kurį mokėsite siųsdami operaciją.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neteisinga -mininput=&lt;amount&gt; suma: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Piniginė %s yra už duomenų katalogo %s ribų.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nepavyko užrakinti duomenų katalogo %s.  Tikriausiai mosVantrel jau veikia.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Neteisingas %s prievadas: &apos;%s&apos; (leidžiama nuo 1 iki 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Tikrinamas duomenų bazės vientisumas...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Klaida inicijuojant duomenų bazės aplinką %s! Norėdami atkurti, PADARYKITE TO KATALOGO ATSARGINĘ KOPIJĄ, tada pašalinkite iš jo viską, išskyrus wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Prašoma nežinomos -socks tarpinio serverio versijos: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Parinktyje -onlynet nurodytas nežinomas tinklas: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Neteisingas -proxy adresas: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Neteisingas -tor adresas: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nepavyko išspręsti -bind adreso: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nepavyko laukti ryšių jokiame prievade. Jei to ir norite, naudokite -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nepavyko išspręsti -externalip adreso: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Neteisinga -reservebalance=&lt;amount&gt; suma</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Nepavyko pasirašyti kontrolinio taško, neteisingas checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Įkeliamas blokų indeksas...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Klaida įkeliant blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importuojamas blokų grandinės duomenų failas.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Nepavyko atverti bloko failo %s importuoti</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Iš -loadblock failų neimportuotas nė vienas blokas</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importuojamas pradinis blokų grandinės duomenų failas.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Įkeliami adresai...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Klaida: nepavyko paleisti mazgo</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Įkėlimas baigtas</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Klaida įkeliant wallet.dat: piniginė sugadinta</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Įspėjimas: klaida skaitant wallet.dat! Visi raktai perskaityti teisingai, bet operacijų duomenų ar adresų knygos įrašų gali trūkti arba jie gali būti neteisingi.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Klaida įkeliant wallet.dat: piniginei reikia naujesnės mosVantrel versijos</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Piniginę reikėjo perrašyti: paleiskite mosVantrel iš naujo, kad tai būtų užbaigta</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Klaida įkeliant wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Negalima grąžinti senesnės piniginės versijos</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nepavyko įrašyti numatytojo adreso</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Įspėjimas: wallet.dat sugadintas, duomenys išgelbėti! Originalus wallet.dat išsaugotas kaip wallet.{timestamp}.bak kataloge %s; jei jūsų likutis ar operacijos neteisingi, turėtumėte atkurti iš atsarginės kopijos.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat sugadintas, išgelbėti nepavyko</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Įkeliama piniginė...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Konfigūracijos faile turite nustatyti rpcpassword=&lt;password&gt;:
%s
Jei failo nėra, sukurkite jį su leidimais, leidžiančiais skaityti tik savininkui.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Norint naudoti parinktį %s</translation>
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
        <translation>%s, konfigūracijos faile turite nustatyti rpcpassword:
 %s
Rekomenduojama naudoti šį atsitiktinį slaptažodį:
rpcuser=mosVantrelrpc
rpcpassword=%s
(šio slaptažodžio įsiminti nereikia)
Naudotojo vardas ir slaptažodis NEGALI sutapti.
Jei failo nėra, sukurkite jį su leidimais, leidžiančiais skaityti tik savininkui.
Taip pat rekomenduojama nustatyti alertnotify, kad būtumėte informuoti apie problemas;
pavyzdžiui: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Nustatant RPC prievadą %u laukti ryšių per IPv6 įvyko klaida, grįžtama prie IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Nustatant RPC prievadą %u laukti ryšių per IPv4 įvyko klaida: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Nurodyti duomenų katalogą (numatytasis: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Ieškoti kitų mazgų per IRC (numatytasis: 0, bandomajame tinkle: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Kuriant operacijas, nepaisyti įvesčių, kurių vertė mažesnė nei ši (numatytasis: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Laukti JSON-RPC ryšių prievade &lt;port&gt; (numatytasis: 22246, bandomajame tinkle: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Nustatyti didžiausią bloko dydį baitais (numatytasis: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Blokų failas %s sugadintas: %s. Atkurkite duomenų katalogą iš atsarginės kopijos arba pašalinkite blokų failus (blk0001.dat ir tolesnius) kartu su blokų indekso duomenų baze %s, kad blokų grandinė būtų atsiųsta iš naujo.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Blokų indekso duomenų bazės %s naudoti negalima: %s. Atkurkite duomenų katalogą iš atsarginės kopijos arba pašalinkite %s kartu su blokų failais (blk0001.dat ir tolesniais), kad blokų grandinė būtų atsiųsta iš naujo.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Diske, kuriame yra duomenų katalogas %s, liko per mažai vietos: laisva %llu kB, reikia bent %llu kB. Atlaisvinkite vietos ir vėl paleiskite mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Nurodytas rpcpassword sutampa su rpcuser, o tai neleidžiama: pasirinkite kitą.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Įspėjimas: sugadintų piniginės raktų, kuriais negalima pasirašyti, skaičius: %u; atkurkite piniginę iš atsarginės kopijos.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Piniginės failas %s yra nuoroda į %s, kurio nėra. Jo vietoje nauja piniginė nekuriama: atkurkite tai, į ką rodo nuoroda, arba pašalinkite nuorodą, kad pradėtumėte naują piniginę.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Nepavyksta skaityti ir rašyti piniginės failo %s: %s</translation>
    </message>
</context>
</TS>
