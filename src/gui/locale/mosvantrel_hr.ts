<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>O programu mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzija programa &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Razvojni programeri mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Ovo je eksperimentalni softver.

Distribuira se pod softverskom licencom MIT, pogledajte priloženu datoteku COPYING.

Ovaj proizvod uključuje softver koji je razvio OpenSSL Project za upotrebu u OpenSSL Toolkitu.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresar</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Ovo su vaše adrese mosVantrel za primanje uplata. Svakom pošiljatelju možete dati drugu adresu kako biste pratili tko vam plaća.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dvaput kliknite za uređivanje adrese ili oznake</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Stvori novu adresu</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nova adresa</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopiraj odabranu adresu u međuspremnik sustava</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopiraj adresu</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Prikaži &amp;QR kôd</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Potpišite poruku kako biste dokazali da posjedujete adresu mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Potpiši poruku</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Provjerite poruku kako biste se uvjerili da je potpisana navedenom adresom mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Pr&amp;ovjeri poruku</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Izbriši odabranu adresu s popisa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopiraj o&amp;znaku</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uredi</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Izvoz podataka adresara</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Datoteka s vrijednostima odvojenim zarezom (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Pogreška pri izvozu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nije moguće pisati u datoteku %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez oznake)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Dijalog lozinke</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Ponovite novu lozinku</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Služi za onemogućavanje jednostavnog slanja novca ako je račun operacijskog sustava ugrožen. Ne pruža stvarnu sigurnost.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Samo za staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Unesite novu lozinku novčanika.&lt;br/&gt;Upotrijebite lozinku od &lt;b&gt;10 ili više nasumičnih znakova&lt;/b&gt; ili &lt;b&gt;osam ili više riječi&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Šifriraj novčanik</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Za ovu je radnju potrebna lozinka novčanika kako bi se novčanik otključao.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Otključaj novčanik</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Za ovu je radnju potrebna lozinka novčanika kako bi se novčanik dešifrirao.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dešifriraj novčanik</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Promijeni lozinku</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Unesite staru i novu lozinku novčanika.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Potvrdite šifriranje novčanika</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Upozorenje: ako šifrirate novčanik i izgubite lozinku, &lt;b&gt;IZGUBIT ĆETE SVE SVOJE NOVČIĆE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Jeste li sigurni da želite šifrirati novčanik?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Šifriranje novčanika nije uspjelo</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Unesene lozinke se ne podudaraju.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Novčanik je šifriran</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel će se sada zatvoriti kako bi dovršio šifriranje. Imajte na umu da šifriranje novčanika ne može u potpunosti zaštititi vaše novčiće od krađe zlonamjernim softverom koji zarazi vaše računalo.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>VAŽNO: sve prethodne sigurnosne kopije datoteke novčanika trebate zamijeniti novostvorenom, šifriranom datotekom novčanika. Iz sigurnosnih razloga prethodne sigurnosne kopije nešifrirane datoteke novčanika postat će neupotrebljive čim počnete upotrebljavati novi, šifrirani novčanik.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Šifriranje novčanika nije uspjelo zbog interne pogreške. Vaš novčanik nije šifriran.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Otključavanje novčanika nije uspjelo</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Lozinka unesena za dešifriranje novčanika nije točna.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dešifriranje novčanika nije uspjelo</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Lozinka novčanika uspješno je promijenjena.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Upozorenje: uključen je Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Preglednik blokova</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videozapisi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Društvene mreže&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Preglednik&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Web-stranica&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mikroblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Oglasna ploča&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trgovanje&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Istraživač blokova</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Idi na blok</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Visina bloka:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash bloka:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkleov korijen:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce bloka:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits bloka:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Vremenska oznaka:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Težina bloka:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekodiraj transakciju</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakcije:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Izlazna vrijednost:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Naknade:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Izlazi:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Ulazi:</translation>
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
        <translation>Novčanik</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Pr&amp;egled</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Prikaži opći pregled novčanika</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Pošalji</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Pošalji novčiće na adresu mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>P&amp;rimi</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Prikaži popis adresa za primanje uplata</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakcije</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Pregledaj povijest transakcija</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresar</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Uredi popis spremljenih adresa i oznaka</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Po&amp;veznice</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Istraži poveznice</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;zlaz</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Zatvori aplikaciju</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;O programu mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Prikaži informacije o programu mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Prikaži informacije o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Mogućnosti...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Promijeni konfiguracijske mogućnosti programa mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Prikaži / &amp;sakrij</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Šifriraj novčanik...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Šifriraj ili dešifriraj novčanik</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Sigurnosna &amp;kopija novčanika...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Napravi sigurnosnu kopiju novčanika na drugom mjestu</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Promijeni &amp;lozinku...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Promijeni lozinku za šifriranje novčanika</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Otključaj novčanik...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Otključaj novčanik</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Zaključaj novčanik</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Zaključaj novčanik</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Po&amp;tpiši poruku...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Pr&amp;ovjeri poruku...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Izvoz...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Izvezi podatke iz trenutne kartice u datoteku</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Konzola za otklanjanje pogrešaka</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Otvori konzolu za otklanjanje pogrešaka i dijagnostiku</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>P&amp;ostavke</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Alatna traka kartica</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Klijent mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Obrada URI-ja</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI nije moguće raščlaniti! Uzrok može biti nevažeća adresa mosVantrel ili neispravni parametri URI-ja.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Sigurnosna kopija novčanika</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Podaci novčanika (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Izrada sigurnosne kopije nije uspjela</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Došlo je do pogreške pri spremanju podataka novčanika na novo mjesto.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktivna veza s mrežom mosVantrel</numerusform>
            <numerusform>%n aktivne veze s mrežom mosVantrel</numerusform>
            <numerusform>%n aktivnih veza s mrežom mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Sinkronizacija s mrežom...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>preostao ~%n blok</numerusform>
            <numerusform>preostala ~%n bloka</numerusform>
            <numerusform>preostalo ~%n blokova</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Preuzeto %1 od %2 blokova povijesti transakcija (%3% gotovo).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Preuzeto %1 blokova povijesti transakcija.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ažurno</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Sustizanje...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Posljednji primljeni blok stvoren je %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Novčanik je &lt;b&gt;šifriran&lt;/b&gt; i trenutno &lt;b&gt;otključan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Novčanik je &lt;b&gt;šifriran&lt;/b&gt; i trenutno &lt;b&gt;zaključan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking je aktivan.&lt;br&gt;Vaša težina je %1&lt;br&gt;Težina mreže je %2&lt;br&gt;Očekivano vrijeme do nagrade je %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Nema stakinga jer je novčanik zaključan</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Nema stakinga jer je novčanik izvan mreže</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Nema stakinga jer se novčanik sinkronizira</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Nema stakinga jer nemate zrele novčiće</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Nema stakinga</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ova transakcija premašuje ograničenje veličine. I dalje je možete poslati uz naknadu od %1, koja ide čvorovima koji obrađuju vašu transakciju i pomaže u podršci mreže. Želite li platiti naknadu?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potvrdite naknadu za transakciju</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Poslana transakcija</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Dolazna transakcija</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Iznos: %2
Vrsta: %3
Adresa: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Došlo je do kritične pogreške. mosVantrel više ne može sigurno nastaviti i zatvorit će se.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>prije %n sekunde</numerusform>
            <numerusform>prije %n sekunde</numerusform>
            <numerusform>prije %n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>prije %n minute</numerusform>
            <numerusform>prije %n minute</numerusform>
            <numerusform>prije %n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>prije %n sata</numerusform>
            <numerusform>prije %n sata</numerusform>
            <numerusform>prije %n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>prije %n dana</numerusform>
            <numerusform>prije %n dana</numerusform>
            <numerusform>prije %n dana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Upozorenje mreže</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Kontrola novčića</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Količina:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajtovi:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Iznos:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritet:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Naknada:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Mali izlaz:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nakon naknade:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Ostatak:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(poništi) odabir svih</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Prikaz stabla</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Prikaz popisa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potvrde</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrđeno</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Težina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiraj oznaku</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj iznos</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiraj ID transakcije</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiraj količinu</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiraj naknadu</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiraj iznos nakon naknade</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiraj bajtove</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiraj prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiraj mali izlaz</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiraj ostatak</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najviši</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visok</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>srednje visok</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednji</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>srednje nizak</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nizak</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najniži</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ova oznaka postaje crvena ako je veličina transakcije veća od 10000 bajtova.

 To znači da je potrebna naknada od najmanje %1 po kB.

 Može odstupati za +/- 1 bajt po ulazu.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakcije s višim prioritetom vjerojatnije ulaze u blok.

Ova oznaka postaje crvena ako je prioritet niži od „srednji”.

 To znači da je potrebna naknada od najmanje %1 po kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ova oznaka postaje crvena ako bilo koji primatelj primi iznos manji od %1.

 To znači da je potrebna naknada od najmanje %2. 

 Iznosi manji od 0,546 puta minimalne naknade za prosljeđivanje prikazuju se kao PRAŠINA.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ova oznaka postaje crvena ako je ostatak manji od %1.

 To znači da je potrebna naknada od najmanje %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez oznake)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(ostatak)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>ostatak od %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Uredi adresu</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Oznaka</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Oznaka povezana s ovim unosom adresara</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresa</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adresa povezana s ovim unosom adresara. Može se mijenjati samo za adrese za slanje.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nova adresa za primanje</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nova adresa za slanje</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Uredi adresu za primanje</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Uredi adresu za slanje</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Unesena adresa „%1” nije valjana adresa mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Unesena adresa „%1” već je u adresaru.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Novčanik nije moguće otključati.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Stvaranje novog ključa nije uspjelo.</translation>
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
        <translation>verzija</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Upotreba:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>mogućnosti naredbenog retka</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Mogućnosti korisničkog sučelja</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Postavi jezik, na primjer „de_DE” (zadano: jezik sustava)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Pokreni minimizirano</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Prikaži uvodni zaslon pri pokretanju (zadano: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Mogućnosti</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Glavno</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Neobavezna naknada za transakciju po kB koja pomaže da se vaše transakcije brzo obrade. Većina transakcija ima 1 kB. Preporučena naknada je 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Plati &amp;naknadu za transakciju</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Rezervirani iznos ne sudjeluje u stakingu i stoga se može potrošiti u bilo kojem trenutku.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automatski pokreni mosVantrel nakon prijave u sustav.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Pokreni mosVantrel pri prijavi u &amp;sustav</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Odvoji baze podataka blokova i adresa pri gašenju. Tada se mogu premjestiti u drugi direktorij podataka, ali gašenje traje dulje. Novčanik se uvijek odvaja.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>O&amp;dvoji baze podataka pri gašenju</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Mreža</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automatski otvori port klijenta mosVantrel na usmjerivaču. Radi samo ako vaš usmjerivač podržava UPnP i ako je ta značajka uključena.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapiraj por&amp;t pomoću UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Spoji se na mrežu mosVantrel putem SOCKS proxyja (npr. pri spajanju putem Tora).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Spoji se putem SOCKS proxyja:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>IP &amp;adresa proxyja:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP adresa proxyja (npr. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port proxyja (npr. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Verzija SOCKS-a:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Verzija SOCKS-a proxyja (npr. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Prozor</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Nakon minimiziranja prozora prikaži samo ikonu u traci obavijesti.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Mi&amp;nimiziraj u traku obavijesti umjesto na programsku traku</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimiziraj umjesto izlaza iz aplikacije kad se prozor zatvori. Kad je ova mogućnost uključena, aplikacija će se zatvoriti tek nakon odabira naredbe Izlaz u izborniku.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimiziraj pri &amp;zatvaranju</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Pri&amp;kaz</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Jezik korisničkog sučelja:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Ovdje možete postaviti jezik korisničkog sučelja. Postavka će stupiti na snagu nakon ponovnog pokretanja programa mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Jedinica za prika&amp;z iznosa:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Odaberite zadanu jedinicu koja se prikazuje u sučelju i pri slanju novčića.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Hoće li se adrese mosVantrel prikazivati u popisu transakcija.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Prikaži &amp;adrese u popisu transakcija</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Hoće li se prikazivati značajke kontrole novčića.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Pr&amp;imijeni</translation>
    </message>
    <message>
        <source>default</source>
        <translation>zadano</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Ova postavka stupit će na snagu nakon ponovnog pokretanja programa mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Unesena adresa proxyja nije valjana.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Prikaži značajke kontrole &amp;novčića</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Prikazane informacije možda su zastarjele. Vaš se novčanik nakon uspostave veze automatski sinkronizira s mrežom mosVantrel, ali taj postupak još nije dovršen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Ukupno:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Vaš trenutni ukupni saldo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Staking:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Ukupni iznos novčića u stakingu koji se još ne ubraja u trenutni saldo</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Na čekanju:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Ukupni iznos transakcija koje još nisu potvrđene i još se ne ubrajaju u trenutni saldo</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Dostupno:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Vaš trenutni raspoloživi saldo</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nezrelo:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Iskopani saldo koji još nije sazrio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nedavne transakcije&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nije sinkronizirano</translation>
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
        <translation>mosVantrel – prozor za otklanjanje pogrešaka</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacije</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Jezgra mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Naziv klijenta</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Verzija klijenta</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Verzija OpenSSL-a u upotrebi</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Datum izgradnje</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Vrijeme pokretanja</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Broj veza</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Na testnoj mreži</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Lanac blokova</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Trenutni broj blokova</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Procijenjeni ukupni broj blokova</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Vrijeme posljednjeg bloka</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Datoteka zapisnika pogrešaka</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Otvori datoteku zapisnika pogrešaka mosVantrel iz trenutnog direktorija podataka. Za velike datoteke zapisnika to može potrajati nekoliko sekundi.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Mogućnosti naredbenog retka</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Prikaži pomoć za mosVantrel-Qt s popisom mogućih mogućnosti naredbenog retka programa mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Prikaži</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Očisti konzolu</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Dobro došli u konzolu RPC programa mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Strelicama gore i dolje krećete se kroz povijest, a s &lt;b&gt;Ctrl-L&lt;/b&gt; čistite zaslon.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Upišite &lt;b&gt;help&lt;/b&gt; za pregled dostupnih naredbi.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Pogreška raščlanjivanja: neuparen &apos; ili &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Slanje novčića</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Značajke kontrole novčića</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Ulazi...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatski odabrano</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nedovoljno sredstava!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Količina:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajtovi:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Iznos:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritet:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednji</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Naknada:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Mali izlaz:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Nakon naknade:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ostatak</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Vrati ostatak</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Prilagođena adresa za ostatak</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Podijeli blok</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Broj blokova za stvaranje:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Veličina bloka:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Pošalji na više primatelja odjednom</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Dodaj &amp;primatelja</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Ukloni sva polja transakcije</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Očisti &amp;sve</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Potvrdite slanje</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Poša&amp;lji</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Unesite adresu mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Broj blokova za stvaranje</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopiraj količinu</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj iznos</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopiraj naknadu</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopiraj iznos nakon naknade</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopiraj bajtove</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopiraj prioritet</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopiraj mali izlaz</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopiraj ostatak</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Alat za dijeljenje bloka ne radi s više adresa. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Alat za dijeljenje bloka od ovog iznosa može stvoriti najviše %1 blokova. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; u %4 blokova po %5 na %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; na %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Potvrdite slanje novčića</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Jeste li sigurni da želite poslati %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Iznos za plaćanje mora biti veći od 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adresa primatelja nije valjana, provjerite je ponovno.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Iznos premašuje vaš saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Ukupni iznos premašuje vaš saldo kad se uključi naknada za transakciju od %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Pronađena je dvostruka adresa; na svaku adresu možete slati samo jednom po slanju.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Pogreška: stvaranje transakcije nije uspjelo.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Pogreška: transakcija je odbijena. To se može dogoditi ako su neki novčići u vašem novčaniku već potrošeni, primjerice ako ste upotrijebili kopiju datoteke wallet.dat pa su novčići potrošeni u kopiji, ali ovdje nisu označeni kao potrošeni.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Nije moguće istodobno upotrijebiti prilagođenu adresu za ostatak i vraćanje ostatka. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>UPOZORENJE: nevažeća adresa mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez oznake)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>UPOZORENJE: nepoznata adresa za ostatak</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Plati &amp;kome:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa na koju se šalje uplata  (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Odaberite adresu iz adresara</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Zalijepi adresu iz međuspremnika</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Ukloni ovog primatelja</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Oznaka:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Unesite oznaku za ovu adresu kako biste je dodali u adresar</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Iznos:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Unesite adresu mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Potpisi – potpiši / provjeri poruku</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Potpiši poruku</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Poruke možete potpisivati svojim adresama kako biste dokazali da ih posjedujete. Pazite da ne potpišete ništa nejasno jer vas phishing napadi mogu pokušati prevariti da na njih prenesete svoj identitet. Potpisujte samo potpuno detaljne izjave s kojima se slažete.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa kojom se potpisuje poruka (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Unesite adresu mosVantrel (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Odaberite adresu iz adresara</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Zalijepi adresu iz međuspremnika</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Ovdje unesite poruku koju želite potpisati</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknite „Potpiši poruku” za stvaranje potpisa</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopiraj trenutni potpis u međuspremnik sustava</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Potpišite poruku kako biste dokazali da posjedujete ovu adresu mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Poništi sva polja za potpisivanje poruke</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Očisti &amp;sve</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Pr&amp;ovjeri poruku</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Za provjeru poruke u nastavku unesite adresu potpisnika, poruku (pazite da točno kopirate prijelome redaka, razmake, tabulatore itd.) i potpis. Pazite da u potpis ne učitate više nego što je u samoj potpisanoj poruci kako vas ne bi prevario napad „čovjek u sredini”.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa kojom je poruka potpisana (npr. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Unesite potpis mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Provjerite poruku kako biste se uvjerili da je potpisana navedenom adresom mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Poništi sva polja za provjeru poruke</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Unesena adresa nije valjana.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Provjerite adresu i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Unesena adresa ne odgovara nijednom ključu.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Otključavanje novčanika je otkazano.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Privatni ključ za unesenu adresu nije dostupan.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Potpisivanje poruke nije uspjelo.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Poruka je potpisana.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Potpis nije moguće dekodirati.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Provjerite potpis i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Potpis ne odgovara sažetku poruke.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Provjera poruke nije uspjela.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Poruka je provjerena.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Otvoreno do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Otvoreno za %n blok</numerusform>
            <numerusform>Otvoreno za %n bloka</numerusform>
            <numerusform>Otvoreno za %n blokova</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>u sukobu</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/izvan mreže</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nepotvrđeno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, još nije uspješno emitirano</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, emitirano preko %n čvora</numerusform>
            <numerusform>, emitirano preko %n čvora</numerusform>
            <numerusform>, emitirano preko %n čvorova</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Stvoreno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nepoznato</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>vlastita adresa</translation>
    </message>
    <message>
        <source>label</source>
        <translation>oznaka</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>sazrijeva za još %n blok</numerusform>
            <numerusform>sazrijeva za još %n bloka</numerusform>
            <numerusform>sazrijeva za još %n blokova</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nije prihvaćeno</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Naknada za transakciju</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Neto iznos</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcije</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Stvoreni novčići moraju sazrijevati %1 blokova prije nego što se mogu potrošiti. Kad ste stvorili ovaj blok, emitiran je u mrežu kako bi se dodao u lanac blokova. Ako ne uđe u lanac, njegovo će se stanje promijeniti u „nije prihvaćeno” i neće se moći potrošiti. To se povremeno može dogoditi ako drugi čvor stvori blok nekoliko sekundi nakon vašeg.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informacije za otklanjanje pogrešaka</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcija</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ulazi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>true</source>
        <translation>točno</translation>
    </message>
    <message>
        <source>false</source>
        <translation>netočno</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n potvrda</numerusform>
            <numerusform>%n potvrde</numerusform>
            <numerusform>%n potvrda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Pojedinosti transakcije</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ovo okno prikazuje detaljan opis transakcije</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otvoreno do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Otvoreno još %n blok</numerusform>
            <numerusform>Otvoreno još %n bloka</numerusform>
            <numerusform>Otvoreno još %n blokova</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Izvan mreže</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nepotvrđeno</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>U sukobu</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ovaj blok nisu primili drugi čvorovi i vjerojatno neće biti prihvaćen!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Stvoreno, ali nije prihvaćeno</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Iskopano</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Primljeno na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Primljeno od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Uplata samom sebi</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(N/D)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stanje transakcije. Zadržite pokazivač iznad ovog polja za prikaz broja potvrda.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum i vrijeme primitka transakcije.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Vrsta transakcije.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Odredišna adresa transakcije.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Iznos oduzet od salda ili dodan saldu.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Potvrđeno (%n potvrda)</numerusform>
            <numerusform>Potvrđeno (%n potvrde)</numerusform>
            <numerusform>Potvrđeno (%n potvrda)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nezrelo (%n potvrda, bit će dostupno nakon %1)</numerusform>
            <numerusform>Nezrelo (%n potvrde, bit će dostupno nakon %1)</numerusform>
            <numerusform>Nezrelo (%n potvrda, bit će dostupno nakon %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Potvrđuje se (%n od %1 preporučenih potvrda)</numerusform>
            <numerusform>Potvrđuje se (%n od %1 preporučenih potvrda)</numerusform>
            <numerusform>Potvrđuje se (%n od %1 preporučenih potvrda)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ovaj tjedan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ovaj mjesec</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Prošli mjesec</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ova godina</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Raspon...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Primljeno na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Samom sebi</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Iskopano</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Unesite adresu ili oznaku za pretraživanje</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. iznos</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopiraj oznaku</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopiraj iznos</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopiraj ID transakcije</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Uredi oznaku</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Prikaži pojedinosti transakcije</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Izvoz podataka o transakcijama</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Datoteka s vrijednostima odvojenim zarezom (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrđeno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Pogreška pri izvozu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nije moguće pisati u datoteku %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Raspon:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Slanje...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Upozorenje: provjerite jesu li datum i vrijeme na vašem računalu točni! Ako sat nije točan, mosVantrel neće ispravno raditi.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>UPOZORENJE: otkriveno je kršenje sinkronizirane kontrolne točke, ali je preskočeno!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Upozorenje: ova je verzija zastarjela, potrebna je nadogradnja!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Upozorenje: na disku je malo prostora!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>UPOZORENJE: pronađena je nevažeća kontrolna točka! Prikazane transakcije možda nisu točne! Možda ćete morati nadograditi program ili obavijestiti razvojne programere.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nije moguće povezati se na %s na ovom računalu. mosVantrel je vjerojatno već pokrenut.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nije moguće povezati se na %s na ovom računalu (povezivanje je vratilo pogrešku %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Ponovno skeniranje...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Pogreška: novčanik je zaključan, nije moguće stvoriti transakciju  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Pogreška: novčanik je otključan samo za staking, nije moguće stvoriti transakciju.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Pogreška: ova transakcija zbog svojeg iznosa, složenosti ili upotrebe nedavno primljenih sredstava zahtijeva naknadu za transakciju od najmanje %s  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Pogreška: stvaranje transakcije nije uspjelo  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Slanje...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Pogreška: transakcija je odbijena.  To se može dogoditi ako su neki novčići u vašem novčaniku već potrošeni, primjerice ako ste upotrijebili kopiju datoteke wallet.dat pa su novčići potrošeni u kopiji, ali ovdje nisu označeni kao potrošeni.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Nevažeći iznos</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nedovoljno sredstava</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Upozorenje: datoteku novčanika nije bilo moguće prepisati nakon šifriranja; možda još sadrži nešifrirane ključeve.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Upozorenje: zapisnike baze podataka nije bilo moguće očistiti nakon šifriranja; možda još sadrže nešifrirane ključeve.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Svaka starija sigurnosna kopija novčanika još sadrži nešifrirane ključeve: napravite novu sigurnosnu kopiju i uništite stare.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ova poruka pomoći</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Navedite konfiguracijsku datoteku (zadano: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Navedite pid datoteku (zadano: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Navedite datoteku novčanika (unutar direktorija podataka)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Postavi veličinu predmemorije baze podataka u megabajtima (zadano: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Postavi veličinu zapisnika baze podataka na disku u megabajtima (zadano: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Navedite vrijeme čekanja veze u milisekundama (zadano: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Spoji se putem SOCKS proxyja</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Odaberite verziju SOCKS proxyja (4-5, zadano: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Upotrijebi proxy za pristup skrivenim uslugama Tora (zadano: isto kao -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Dopusti DNS pretraživanja za -addnode, -seednode i -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Osluškuj veze na &lt;port&gt; (zadano: 56740 ili testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Održavaj najviše &lt;n&gt; veza s čvorovima (zadano: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Dodaj čvor za spajanje i pokušaj održati vezu otvorenom</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Spoji se samo na navedene čvorove</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Spoji se na čvor radi dohvaćanja adresa drugih čvorova, a zatim prekini vezu</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Navedite vlastitu javnu adresu</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Spajaj se samo na čvorove u mreži &lt;net&gt; (IPv4, IPv6 ili Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Otkrij vlastitu IP adresu (zadano: 1 pri osluškivanju i bez -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Prihvaćaj vanjske veze (zadano: 1 ako nema -proxy ili -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Poveži se s navedenom adresom. Za IPv6 upotrijebite zapis [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Pronađi čvorove putem DNS pretraživanja (zadano: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Uloži novčiće u staking radi podrške mreži i zarade nagrade (zadano: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sinkroniziraj vrijeme s drugim čvorovima. Isključite ako je vrijeme na vašem sustavu precizno, npr. pri sinkronizaciji putem NTP-a (zadano: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Pravila sinkronizacije kontrolnih točaka (zadano: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Prag za prekid veze s čvorovima koji se loše ponašaju (zadano: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Broj sekundi tijekom kojih se čvorovi koji se loše ponašaju ne mogu ponovno spojiti (zadano: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Najveći međuspremnik za primanje po vezi, &lt;n&gt;*1000 bajtova (zadano: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Najveći međuspremnik za slanje po vezi, &lt;n&gt;*1000 bajtova (zadano: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odvoji baze podataka blokova i adresa. Produljuje vrijeme gašenja (zadano: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Naknada po kB koja se dodaje transakcijama koje šaljete</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Prihvaćaj naredbe iz naredbenog retka i JSON-RPC naredbe</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Upotrijebi testnu mrežu</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Ispisuj dodatne informacije za otklanjanje pogrešaka. Uključuje sve ostale mogućnosti -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Ispisuj dodatne informacije za otklanjanje pogrešaka mreže</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Dodaj vremensku oznaku ispred izlaza za otklanjanje pogrešaka</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Smanji datoteku debug.log pri pokretanju klijenta (zadano: 1 bez -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Šalji informacije o praćenju/pogreškama u konzolu umjesto u datoteku debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Korisničko ime za JSON-RPC veze</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Lozinka za JSON-RPC veze</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Dopusti JSON-RPC veze s navedene IP adrese</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Šalji naredbe čvoru koji radi na &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Izvrši naredbu kad se promijeni najbolji blok (%s u naredbi zamjenjuje se hashom bloka)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Izvrši naredbu kad se promijeni transakcija novčanika (%s u naredbi zamjenjuje se TxID-om)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Zahtijevaj potvrde za ostatak (zadano: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Zahtijevaj da skripte transakcija upotrebljavaju kanonske PUSH operatore (zadano: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Izvrši naredbu kad se primi relevantno upozorenje (%s u naredbi zamjenjuje se porukom)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Nadogradi novčanik na najnoviji format</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Postavi veličinu skupa ključeva na &lt;n&gt; (zadano: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Ponovno skeniraj lanac blokova radi transakcija novčanika koje nedostaju</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Pokušaj vratiti privatne ključeve iz oštećene datoteke wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Koliko blokova provjeriti pri pokretanju (zadano: 2500, 0 = svi)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Koliko je temeljita provjera blokova (0-6, zadano: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Uvozi blokove iz vanjske datoteke blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Postavi najmanju veličinu bloka u bajtovima (zadano: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Postavi najveću veličinu transakcija visokog prioriteta/niske naknade u bajtovima (zadano: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Upotrijebi OpenSSL (https) za JSON-RPC veze</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Datoteka certifikata poslužitelja (zadano: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Privatni ključ poslužitelja (zadano: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Prihvatljive šifre (zadano: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Mogućnosti:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Mogućnosti stvaranja blokova:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Mogućnosti SSL-a: (upute za postavljanje SSL-a potražite na Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nevažeći iznos za -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Upozorenje: -paytxfee je postavljen vrlo visoko! To je naknada za transakciju koju ćete platiti ako pošaljete transakciju.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Nevažeći iznos za -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Novčanik %s nalazi se izvan direktorija podataka %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nije moguće zaključati direktorij podataka %s.  mosVantrel je vjerojatno već pokrenut.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Nevažeći port za %s: &apos;%s&apos; (dopušteno je od 1 do 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Provjera cjelovitosti baze podataka...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Pogreška pri inicijalizaciji okruženja baze podataka %s! Za oporavak NAPRAVITE SIGURNOSNU KOPIJU TOG DIREKTORIJA, a zatim iz njega uklonite sve osim datoteke wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Zatražena je nepoznata verzija -socks proxyja: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>U -onlynet navedena je nepoznata mreža: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Nevažeća adresa -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Nevažeća adresa -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nije moguće razriješiti adresu -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Osluškivanje nije uspjelo ni na jednom portu. Ako to želite, upotrijebite -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nije moguće razriješiti adresu -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Nevažeći iznos za -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Nije moguće potpisati kontrolnu točku, pogrešan checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Učitavanje indeksa blokova...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Pogreška pri učitavanju datoteke blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Uvoz podatkovne datoteke lanca blokova.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Nije moguće otvoriti datoteku blokova %s za uvoz</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Iz datoteka -loadblock nije uvezen nijedan blok</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Uvoz početne podatkovne datoteke lanca blokova.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Učitavanje adresa...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Pogreška: nije moguće pokrenuti čvor</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Učitavanje je dovršeno</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Pogreška pri učitavanju datoteke wallet.dat: novčanik je oštećen</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Upozorenje: pogreška pri čitanju datoteke wallet.dat! Svi su ključevi ispravno pročitani, ali podaci o transakcijama ili unosi adresara možda nedostaju ili nisu točni.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Pogreška pri učitavanju datoteke wallet.dat: novčanik zahtijeva noviju verziju programa mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Novčanik je trebalo prepisati: ponovno pokrenite mosVantrel da biste dovršili postupak</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Pogreška pri učitavanju datoteke wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Nije moguće vratiti novčanik na stariju verziju</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nije moguće zapisati zadanu adresu</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Upozorenje: datoteka wallet.dat je oštećena, podaci su spašeni! Izvorna datoteka wallet.dat spremljena je kao wallet.{timestamp}.bak u %s; ako vaš saldo ili transakcije nisu točni, vratite ih iz sigurnosne kopije.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Datoteka wallet.dat je oštećena, spašavanje nije uspjelo</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Učitavanje novčanika...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>U konfiguracijskoj datoteci morate postaviti rpcpassword=&lt;password&gt;:
%s
Ako datoteka ne postoji, stvorite je s dopuštenjem čitanja samo za vlasnika.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Za upotrebu mogućnosti %s</translation>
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
        <translation>%s, u konfiguracijskoj datoteci morate postaviti rpcpassword:
 %s
Preporučuje se upotreba ove nasumične lozinke:
rpcuser=mosVantrelrpc
rpcpassword=%s
(ovu lozinku ne morate pamtiti)
Korisničko ime i lozinka NE SMIJU biti isti.
Ako datoteka ne postoji, stvorite je s dopuštenjem čitanja samo za vlasnika.
Preporučuje se i postavljanje mogućnosti alertnotify kako biste bili obaviješteni o problemima;
na primjer: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Došlo je do pogreške pri postavljanju RPC porta %u za osluškivanje na IPv6, vraćanje na IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Došlo je do pogreške pri postavljanju RPC porta %u za osluškivanje na IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Navedite direktorij podataka (zadano: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Pronađi čvorove putem IRC-a (zadano: 0 ili testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Pri stvaranju transakcija zanemari ulaze vrijednosti manje od ove (zadano: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Osluškuj JSON-RPC veze na &lt;port&gt; (zadano: 22246 ili testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Postavi najveću veličinu bloka u bajtovima (zadano: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Datoteka blokova %s je oštećena: %s. Vratite mapu podataka iz sigurnosne kopije ili uklonite datoteke blokova (blk0001.dat i sljedeće) zajedno s bazom podataka indeksa blokova %s, kako bi se lanac blokova ponovno preuzeo.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Baza podataka indeksa blokova %s ne može se koristiti: %s. Vratite mapu podataka iz sigurnosne kopije ili uklonite %s zajedno s datotekama blokova (blk0001.dat i sljedeće), kako bi se lanac blokova ponovno preuzeo.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Na disku s mapom podataka %s ostalo je premalo prostora: slobodno %llu kB, potrebno je barem %llu kB. Oslobodite prostor i ponovno pokrenite mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Zadani rpcpassword jednak je rpcuseru, što nije dopušteno: odaberite drugi.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Upozorenje: broj oštećenih ključeva novčanika koji ne mogu potpisivati: %u; vratite novčanik iz sigurnosne kopije.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Datoteka novčanika %s poveznica je na %s, ali to odredište ne postoji. Na njezinu mjestu neće se napraviti novi novčanik: vratite ono na što poveznica pokazuje ili uklonite poveznicu kako biste započeli novi novčanik.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Datoteku novčanika %s nije moguće čitati i pisati: %s</translation>
    </message>
</context>
</TS>
