<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>A mosVantrel névjegye</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; verzió&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 A mosVantrel fejlesztői</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Ez egy kísérleti szoftver.

Az MIT szoftverlicenc alatt terjesztve, lásd a mellékelt COPYING fájlt.

A termék az OpenSSL Project által az OpenSSL Toolkitben való használatra fejlesztett szoftvert tartalmaz.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Címjegyzék</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Ezek az Ön mosVantrel-címei a kifizetések fogadásához. Érdemes minden küldőnek másik címet adni, így nyomon követheti, ki fizet Önnek.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Kattintson duplán a cím vagy a címke szerkesztéséhez</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Új cím létrehozása</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>Ú&amp;j cím</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>A kijelölt cím másolása a vágólapra</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Cím &amp;másolása</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>&amp;QR-kód megjelenítése</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Üzenet aláírása annak igazolására, hogy Ön egy mosVantrel-cím tulajdonosa</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Üzenet &amp;aláírása</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Üzenet ellenőrzése annak megállapítására, hogy egy adott mosVantrel-címmel írták-e alá</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Üzenet &amp;ellenőrzése</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>A kijelölt cím törlése a listából</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Cím&amp;ke másolása</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Címjegyzék adatainak exportálása</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Vesszővel elválasztott fájl (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Hiba az exportálás során</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nem sikerült írni a(z) %1 fájlba.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nincs címke)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Jelmondat</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Adja meg a jelmondatot</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Új jelmondat</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Új jelmondat ismét</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Megakadályozza az egyszerű pénzküldést, ha az operációs rendszer fiókja sérül. Valódi biztonságot nem nyújt.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Csak letétezéshez</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Adja meg a tárca új jelmondatát.&lt;br/&gt;Olyan jelmondatot használjon, amely &lt;b&gt;legalább 10 véletlenszerű karakterből&lt;/b&gt; vagy &lt;b&gt;legalább nyolc szóból&lt;/b&gt; áll.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Tárca titkosítása</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Ehhez a művelethez szükség van a tárca jelmondatára a tárca feloldásához.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Tárca feloldása</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Ehhez a művelethez szükség van a tárca jelmondatára a tárca titkosításának feloldásához.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Tárca visszafejtése</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Jelmondat módosítása</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Adja meg a tárca régi és új jelmondatát.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Tárca titkosításának megerősítése</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Figyelem: ha titkosítja a tárcát, és elveszíti a jelmondatot, &lt;b&gt;AZ ÖSSZES ÉRMÉJÉT ELVESZÍTI&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Biztosan titkosítani szeretné a tárcát?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>A tárca titkosítása sikertelen</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>A megadott jelmondatok nem egyeznek.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Tárca titkosítva</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>A mosVantrel most bezárul a titkosítás befejezéséhez. Ne feledje, hogy a tárca titkosítása nem védi meg teljesen az érméit attól, hogy a számítógépét megfertőző kártevő ellopja őket.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>FONTOS: a tárcafájlról korábban készített összes biztonsági mentést cserélje le az újonnan létrehozott, titkosított tárcafájlra. Biztonsági okokból a titkosítatlan tárcafájl korábbi mentései használhatatlanná válnak, amint elkezdi használni az új, titkosított tárcát.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>A tárca titkosítása belső hiba miatt sikertelen. A tárca nincs titkosítva.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>A tárca feloldása sikertelen</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>A tárca visszafejtéséhez megadott jelmondat helytelen.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>A tárca visszafejtése sikertelen</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>A tárca jelmondata sikeresen módosítva.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Figyelem: a Caps Lock be van kapcsolva!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Blokkböngésző</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portál&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videók&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Fórum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Közösség&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Csevegés&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blokkböngésző&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Weboldal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Üzenetküldő&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Hirdetőtábla&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Kereskedés&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Blokkfelfedező</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Ugrás blokkra</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Blokkmagasság:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Blokk hash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Blokk Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Blokk nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Blokk nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Blokk időbélyeg:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Blokk nehézség:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Tranzakció dekódolása</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Tranzakcióazonosító:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Kimenő érték:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Díjak:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Kimenetek:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Bemenetek:</translation>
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
        <translation>Tárca</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Á&amp;ttekintés</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>A tárca általános áttekintése</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Küldés</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Érmék küldése egy mosVantrel-címre</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Fo&amp;gadás</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>A kifizetések fogadására szolgáló címek listája</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>T&amp;ranzakciók</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Tranzakciós előzmények böngészése</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Címjegyzék</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>A tárolt címek és címkék listájának szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Linkek</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Linkek felfedezése</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Kilépés az alkalmazásból</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>A mosVantrel &amp;névjegye</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Információk a mosVantrel programról</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Qt névjegye</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Információk a Qt-ről</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciók...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>A mosVantrel beállításainak módosítása</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Megjelenítés / elrejtés</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>Tárca &amp;titkosítása...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Tárca titkosítása vagy visszafejtése</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>Tárca &amp;mentése...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Biztonsági mentés készítése a tárcáról más helyre</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Jelmondat módosítása...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>A tárca titkosításához használt jelmondat módosítása</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>Tárca &amp;feloldása...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Tárca feloldása</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Tárca &amp;zárolása</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Tárca zárolása</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Üzenet &amp;aláírása...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Üzenet &amp;ellenőrzése...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportálás...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Az aktuális lap adatainak exportálása fájlba</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Hibakereső konzol</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Hibakereső és diagnosztikai konzol megnyitása</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Lapok eszköztár</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel-kliens</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[teszthálózat]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI kezelése</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Az URI nem értelmezhető! Ezt érvénytelen mosVantrel-cím vagy hibás URI-paraméterek okozhatják.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Tárca mentése</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Tárcaadatok (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>A mentés sikertelen</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Hiba történt a tárca adatainak új helyre mentése közben.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktív kapcsolat a mosVantrel-hálózattal</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Szinkronizálás a hálózattal...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n blokk van hátra</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>A tranzakciós előzmények %2 blokkjából %1 letöltve (%3% kész).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>A tranzakciós előzmények %1 blokkja letöltve.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Naprakész</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Felzárkózás...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Az utolsó fogadott blokk létrehozva: %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>A tárca &lt;b&gt;titkosítva&lt;/b&gt; és jelenleg &lt;b&gt;feloldva&lt;/b&gt; van</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>A tárca &lt;b&gt;titkosítva&lt;/b&gt; és jelenleg &lt;b&gt;zárolva&lt;/b&gt; van</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Letétezés folyamatban.&lt;br&gt;Az Ön súlya: %1&lt;br&gt;A hálózat súlya: %2&lt;br&gt;A jutalom várható ideje: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Nincs letétezés, mert a tárca zárolva van</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Nincs letétezés, mert a tárca offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Nincs letétezés, mert a tárca szinkronizál</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Nincs letétezés, mert nincsenek beérett érméi</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Nincs letétezés</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ez a tranzakció meghaladja a méretkorlátot.  Ennek ellenére elküldheti %1 díj megfizetésével, amely a tranzakciót feldolgozó csomópontokhoz kerül, és segíti a hálózat működését.  Kifizeti a díjat?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Tranzakciós díj megerősítése</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Elküldött tranzakció</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Beérkező tranzakció</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Dátum: %1
Összeg: %2
Típus: %3
Cím: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Végzetes hiba történt. A mosVantrel nem tud tovább biztonságosan működni, és kilép.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n másodperce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n perce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n órája</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n napja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Hálózati riasztás</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Érmekezelés</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Mennyiség:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bájt:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Összeg:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritás:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Díj:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kis kimenet:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Díj után:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Visszajáró:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Összes kijelölése / elvetése</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Fanézet</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Megerősítések</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Megerősítve</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Súly</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritás</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Cím másolása</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Címke másolása</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Összeg másolása</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Tranzakcióazonosító másolása</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Mennyiség másolása</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Díj másolása</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Díj utáni összeg másolása</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bájtok másolása</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioritás másolása</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kis kimenet másolása</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Visszajáró másolása</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>legmagasabb</translation>
    </message>
    <message>
        <source>high</source>
        <translation>magas</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>közepesen magas</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>közepes</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>közepesen alacsony</translation>
    </message>
    <message>
        <source>low</source>
        <translation>alacsony</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>legalacsonyabb</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ez a címke pirosra vált, ha a tranzakció mérete meghaladja a 10000 bájtot.

 Ilyenkor kB-onként legalább %1 díj szükséges.

 Bemenetenként +/- 1 bájttal eltérhet.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>A magasabb prioritású tranzakciók nagyobb eséllyel kerülnek be egy blokkba.

Ez a címke pirosra vált, ha a prioritás alacsonyabb a „közepes” szintnél.

 Ilyenkor kB-onként legalább %1 díj szükséges.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ez a címke pirosra vált, ha bármelyik címzett %1 értéknél kisebb összeget kap.

 Ilyenkor legalább %2 díj szükséges. 

 A minimális továbbítási díj 0.546-szorosánál kisebb összegek PORKÉNT jelennek meg.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ez a címke pirosra vált, ha a visszajáró kevesebb, mint %1.

 Ilyenkor legalább %2 díj szükséges.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nincs címke)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(visszajáró)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>visszajáró innen: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Cím szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>Cím&amp;ke</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>A címjegyzék e bejegyzéséhez tartozó címke</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Cím</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>A címjegyzék e bejegyzéséhez tartozó cím. Csak küldési címeknél módosítható.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Új fogadási cím</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Új küldési cím</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Fogadási cím szerkesztése</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Küldési cím szerkesztése</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>A megadott „%1” cím nem érvényes mosVantrel-cím.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>A megadott „%1” cím már szerepel a címjegyzékben.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Nem sikerült feloldani a tárcát.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Az új kulcs létrehozása sikertelen.</translation>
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
        <translation>verzió</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Használat:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>parancssori kapcsolók</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Felhasználói felület kapcsolói</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Nyelv beállítása, például „de_DE” (alapértelmezés: a rendszer területi beállítása)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Indítás kis méretben</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Indítóképernyő megjelenítése indításkor (alapértelmezés: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>Á&amp;ltalános</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Nem kötelező tranzakciós díj kB-onként, amely segít a tranzakciók gyors feldolgozásában. A legtöbb tranzakció 1 kB. Ajánlott díj: 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Tranzakciós &amp;díj fizetése</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>A tartalékolt összeg nem vesz részt a letétezésben, ezért bármikor elkölthető.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Tartalék</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>A mosVantrel automatikus indítása a rendszerbe való bejelentkezés után.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>A mosVantrel indítása &amp;bejelentkezéskor</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>A blokk- és címadatbázisok leválasztása leállításkor. Így áthelyezhetők másik adatkönyvtárba, de a leállítás lassabb. A tárca mindig le van választva.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Adatbázisok le&amp;választása leállításkor</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Hálózat</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>A mosVantrel-kliens portjának automatikus megnyitása a routeren. Csak akkor működik, ha a router támogatja az UPnP-t, és az engedélyezve van.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Port leképezése &amp;UPnP-vel</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Csatlakozás a mosVantrel-hálózathoz SOCKS proxyn keresztül (például Tor használatakor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Csatlakozás SOCKS &amp;proxyn át:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy &amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>A proxy IP-címe (például 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;t:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>A proxy portja (például 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS &amp;verzió:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>A proxy SOCKS-verziója (például 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ablak</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Az ablak kis méretre állítása után csak egy tálcaikon jelenjen meg.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Kicsinyítés az &amp;értesítési területre a tálca helyett</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Az ablak bezárásakor kilépés helyett kis méretre állítás. Ha ez a beállítás be van kapcsolva, az alkalmazás csak a menü Kilépés parancsával zárható be.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Kicsinyítés &amp;bezáráskor</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Megjelenítés</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Kezelőfelület &amp;nyelve:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Itt állítható be a kezelőfelület nyelve. A beállítás a mosVantrel újraindítása után lép érvénybe.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Összegek &amp;egysége:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Válassza ki a kezelőfelületen és érmék küldésekor megjelenített alapértelmezett alegységet.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Megjelenjenek-e a mosVantrel-címek a tranzakciólistában.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>&amp;Címek megjelenítése a tranzakciólistában</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Megjelenjenek-e az érmekezelési funkciók.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Mé&amp;gse</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Al&amp;kalmaz</translation>
    </message>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Ez a beállítás a mosVantrel újraindítása után lép érvénybe.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>A megadott proxycím érvénytelen.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Érmekezelési f&amp;unkciók megjelenítése</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>A megjelenített adatok elavultak lehetnek. A tárca a kapcsolat létrejötte után automatikusan szinkronizál a mosVantrel-hálózattal, de ez a folyamat még nem fejeződött be.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Összesen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Az Ön jelenlegi teljes egyenlege</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Letétben:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>A letétbe helyezett érmék összege, amely még nem számít bele a jelenlegi egyenlegbe</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Függőben:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>A még meg nem erősített tranzakciók összege, amely még nem számít bele a jelenlegi egyenlegbe</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Elérhető:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Az Ön jelenleg elkölthető egyenlege</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Éretlen:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Bányászott egyenleg, amely még nem érett be</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Legutóbbi tranzakciók&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nincs szinkronban</translation>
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
        <translation>mosVantrel – Hibakereső ablak</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Információ</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel-mag</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kliens neve</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nem elérhető</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Kliens verziója</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Használt OpenSSL-verzió</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Fordítás dátuma</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Indítás ideje</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Kapcsolatok száma</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Teszthálózaton</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blokklánc</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Blokkok jelenlegi száma</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Blokkok becsült teljes száma</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Utolsó blokk ideje</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Hibakeresési naplófájl</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>A mosVantrel hibakeresési naplófájljának megnyitása az aktuális adatkönyvtárból. Nagy naplófájloknál ez néhány másodpercig tarthat.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Parancssori kapcsolók</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>A mosVantrel-Qt súgóüzenetének megjelenítése a mosVantrel lehetséges parancssori kapcsolóinak listájával.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>Me&amp;gjelenítés</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzol</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Konzol törlése</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Üdvözli a mosVantrel RPC-konzolja.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Az előzmények között a fel és le nyilakkal lépkedhet, a képernyőt a &lt;b&gt;Ctrl-L&lt;/b&gt; billentyűkkel törölheti.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Az elérhető parancsok áttekintéséhez írja be: &lt;b&gt;help&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Értelmezési hiba: páratlan &apos; vagy &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Érmék küldése</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Érmekezelési funkciók</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Bemenetek...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatikusan kiválasztva</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nincs elegendő fedezet!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Mennyiség:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bájt:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Összeg:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioritás:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>közepes</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Díj:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Kis kimenet:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Díj után:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Visszajáró</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Visszajáró visszaküldése</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Egyéni visszajáró cím</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Blokk felosztása</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Létrehozandó blokkok száma:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Blokkméret:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Küldés egyszerre több címzettnek</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>&amp;Címzett hozzáadása</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Az összes tranzakciós mező eltávolítása</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Összes &amp;törlése</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Egyenleg:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>A küldés megerősítése</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>Kül&amp;dés</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adjon meg egy mosVantrel-címet (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Létrehozandó blokkok száma</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Mennyiség másolása</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Összeg másolása</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Díj másolása</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Díj utáni összeg másolása</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Bájtok másolása</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Prioritás másolása</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kis kimenet másolása</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Visszajáró másolása</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>A blokkfelosztó eszköz nem működik több címmel. Próbálja újra.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>A blokkfelosztó eszköz ebből az összegből legfeljebb %1 blokkot tud létrehozni. Próbálja újra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %4 blokkban, egyenként %5, címzett: %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;, címzett: %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Érmeküldés megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Biztosan el szeretne küldeni ennyit: %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>A fizetendő összegnek 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>A címzett címe érvénytelen, kérjük, ellenőrizze.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Az összeg meghaladja az egyenlegét.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>A teljes összeg a(z) %1 tranzakciós díjjal együtt meghaladja az egyenlegét.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Ismétlődő cím található; küldésenként minden címre csak egyszer lehet küldeni.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Hiba: a tranzakció létrehozása sikertelen.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Hiba: a tranzakciót elutasították. Ez akkor fordulhat elő, ha a tárcában lévő érmék egy részét már elköltötték, például ha a wallet.dat egy másolatát használta, és az érméket a másolatban elköltötték, de itt nem jelölték elköltöttnek.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Az egyéni visszajáró cím és a visszajáró visszaküldése egyszerre nem használható. Próbálja újra.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>FIGYELEM: érvénytelen mosVantrel-cím</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(nincs címke)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>FIGYELEM: ismeretlen visszajáró cím</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Cím&amp;zett:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>A cím, amelyre a kifizetést küldi  (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Cím kiválasztása a címjegyzékből</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Cím beillesztése a vágólapról</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>A címzett eltávolítása</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Cím&amp;ke:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Adjon meg egy címkét ehhez a címhez, hogy felkerüljön a címjegyzékbe</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Ö&amp;sszeg:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adjon meg egy mosVantrel-címet (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Aláírások – Üzenet aláírása / ellenőrzése</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Üzenet &amp;aláírása</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Címeivel üzeneteket írhat alá annak igazolására, hogy Ön a tulajdonosuk. Ne írjon alá semmi homályosat, mert adathalász támadások megpróbálhatják rávenni, hogy a személyazonosságát átruházza rájuk. Csak olyan részletes nyilatkozatot írjon alá, amellyel egyetért.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>A cím, amellyel az üzenetet aláírja (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adjon meg egy mosVantrel-címet (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Cím kiválasztása a címjegyzékből</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Cím beillesztése a vágólapról</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Írja ide az aláírandó üzenetet</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Az aláírás létrehozásához kattintson az „Üzenet aláírása” gombra</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Az aktuális aláírás másolása a vágólapra</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Üzenet aláírása annak igazolására, hogy Ön ennek a mosVantrel-címnek a tulajdonosa</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Az aláírási mezők alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Összes &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>Üzenet &amp;ellenőrzése</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Az üzenet ellenőrzéséhez adja meg alább az aláíró címet, az üzenetet (a sortöréseket, szóközöket, tabulátorokat stb. pontosan másolja át) és az aláírást. Ügyeljen arra, hogy ne olvasson ki többet az aláírásból, mint ami magában az aláírt üzenetben áll, nehogy közbeékelődéses támadás áldozata legyen.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>A cím, amellyel az üzenetet aláírták (például TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Adja meg a mosVantrel-aláírást</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Üzenet ellenőrzése annak megállapítására, hogy a megadott mosVantrel-címmel írták-e alá</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Az ellenőrzési mezők alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>A megadott cím érvénytelen.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Ellenőrizze a címet, és próbálja újra.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>A megadott cím nem tartozik kulcshoz.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>A tárca feloldása megszakítva.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>A megadott cím titkos kulcsa nem érhető el.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Az üzenet aláírása sikertelen.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Üzenet aláírva.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Az aláírást nem sikerült dekódolni.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Ellenőrizze az aláírást, és próbálja újra.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Az aláírás nem egyezik az üzenet kivonatával.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Az üzenet ellenőrzése sikertelen.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Üzenet ellenőrizve.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Nyitott eddig: %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Nyitott %n blokkig</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>ütköző</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nincs megerősítve</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, még nem sikerült közvetíteni</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, %n csomóponton keresztül közvetítve</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Címzett</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>saját cím</translation>
    </message>
    <message>
        <source>label</source>
        <translation>címke</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Jóváírás</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>még %n blokk múlva érik be</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nem elfogadott</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Terhelés</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Tranzakciós díj</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Nettó összeg</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Tranzakcióazonosító</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>A létrehozott érméknek %1 blokkot kell érniük, mielőtt elkölthetők. Amikor ezt a blokkot létrehozta, a hálózat felé közvetítette, hogy bekerüljön a blokkláncba. Ha nem kerül be a láncba, az állapota „nem elfogadott” lesz, és nem költhető el. Ez alkalmanként előfordulhat, ha egy másik csomópont az Önével szinte egy időben hoz létre blokkot.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Hibakeresési információk</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Tranzakció</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Bemenetek</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>true</source>
        <translation>igaz</translation>
    </message>
    <message>
        <source>false</source>
        <translation>hamis</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n megerősítés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Tranzakció részletei</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ez a panel a tranzakció részletes leírását mutatja</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Nyitott eddig: %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Még %n blokkig nyitott</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nincs megerősítve</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Ütközik</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ezt a blokkot egyetlen más csomópont sem kapta meg, és valószínűleg nem lesz elfogadva!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Létrehozva, de nem elfogadva</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Bányászott</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Elküldve ide</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Fogadva ezzel</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Fogadva innen</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Kifizetés saját magának</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(nincs adat)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>A tranzakció állapota. A megerősítések számának megjelenítéséhez vigye az egeret a mező fölé.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>A tranzakció fogadásának dátuma és időpontja.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>A tranzakció típusa.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>A tranzakció célcíme.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Az egyenlegből levont vagy ahhoz hozzáadott összeg.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Megerősítve (%n megerősítés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Éretlen (%n megerősítés, %1 után lesz elérhető)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Megerősítés folyamatban (%n / %1 ajánlott megerősítés)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ezen a héten</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ebben a hónapban</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Múlt hónapban</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ebben az évben</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Időszak...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Fogadva ezzel</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Elküldve ide</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Saját magának</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Bányászott</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Adjon meg egy címet vagy címkét a kereséshez</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. összeg</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Cím másolása</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Címke másolása</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Összeg másolása</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Tranzakcióazonosító másolása</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Tranzakció részleteinek megjelenítése</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Tranzakciós adatok exportálása</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Vesszővel elválasztott fájl (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Megerősítve</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Hiba az exportálás során</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nem sikerült írni a(z) %1 fájlba.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Küldés...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Figyelem: ellenőrizze, hogy a számítógép dátuma és ideje helyes-e! Ha az óra rosszul jár, a mosVantrel nem fog megfelelően működni.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>FIGYELEM: szinkronizált ellenőrzőpont-sértés észlelve, de kihagyva!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Figyelem: ez a verzió elavult, frissítés szükséges!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Figyelem: kevés a szabad lemezterület!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>FIGYELEM: érvénytelen ellenőrzőpont található! Előfordulhat, hogy a megjelenített tranzakciók nem helyesek! Lehet, hogy frissítenie kell, vagy értesítenie kell a fejlesztőket.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nem sikerült a(z) %s címhez kötni ezen a számítógépen. A mosVantrel valószínűleg már fut.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nem sikerült a(z) %s címhez kötni ezen a számítógépen (a bind %d hibát adott vissza, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Újraolvasás...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Hiba: a tárca zárolva van, a tranzakció nem hozható létre  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Hiba: a tárca csak letétezéshez van feloldva, a tranzakció nem hozható létre.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Hiba: ehhez a tranzakcióhoz legalább %s tranzakciós díj szükséges az összege, összetettsége vagy nemrég kapott összegek felhasználása miatt  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Hiba: a tranzakció létrehozása sikertelen  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Küldés...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Hiba: a tranzakciót elutasították.  Ez akkor fordulhat elő, ha a tárcában lévő érmék egy részét már elköltötték, például ha a wallet.dat egy másolatát használta, és az érméket a másolatban elköltötték, de itt nem jelölték elköltöttnek.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Érvénytelen összeg</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nincs elegendő fedezet</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Figyelem: a tárcafájlt nem sikerült újraírni a titkosítás után; még tartalmazhat titkosítatlan kulcsokat.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Figyelem: az adatbázisnaplókat nem sikerült törölni a titkosítás után; még tartalmazhatnak titkosítatlan kulcsokat.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>A tárca minden korábbi mentése titkosítatlanul tartalmazza a kulcsokat: készítsen új mentést, és semmisítse meg a régieket.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ez a súgóüzenet</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Konfigurációs fájl megadása (alapértelmezés: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>PID-fájl megadása (alapértelmezés: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Tárcafájl megadása (az adatkönyvtáron belül)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Az adatbázis gyorsítótárának mérete megabájtban (alapértelmezés: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Az adatbázis lemeznaplójának mérete megabájtban (alapértelmezés: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Kapcsolódási időtúllépés ezredmásodpercben (alapértelmezés: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Csatlakozás socks proxyn keresztül</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>A használandó socks proxy verziója (4-5, alapértelmezés: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Proxy használata a Tor rejtett szolgáltatásainak eléréséhez (alapértelmezés: ugyanaz, mint a -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>DNS-keresés engedélyezése az -addnode, -seednode és -connect kapcsolóknál</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Kapcsolatok figyelése a &lt;port&gt; porton (alapértelmezés: 56740, teszthálózaton: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Legfeljebb &lt;n&gt; kapcsolat fenntartása a társakkal (alapértelmezés: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Csomópont hozzáadása, amelyhez csatlakozni kell, és a kapcsolatot nyitva kell tartani</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Csatlakozás csak a megadott csomópont(ok)hoz</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Csatlakozás egy csomóponthoz a társak címeinek lekéréséhez, majd bontás</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Saját nyilvános cím megadása</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Csatlakozás csak a &lt;net&gt; hálózat csomópontjaihoz (IPv4, IPv6 vagy Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Saját IP-cím felderítése (alapértelmezés: 1, ha figyel, és nincs -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Kívülről érkező kapcsolatok elfogadása (alapértelmezés: 1, ha nincs -proxy vagy -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Kötés a megadott címhez. IPv6 esetén használja a [host]:port jelölést</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Társak keresése DNS-kereséssel (alapértelmezés: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Érméi letétezése a hálózat támogatására és jutalom szerzésére (alapértelmezés: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Idő szinkronizálása más csomópontokkal. Kapcsolja ki, ha a rendszeridő pontos, például NTP-vel szinkronizál (alapértelmezés: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Ellenőrzőpontok szinkronizálási szabálya (alapértelmezés: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>A rosszul viselkedő társak bontásának küszöbértéke (alapértelmezés: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Hány másodpercig ne csatlakozhassanak újra a rosszul viselkedő társak (alapértelmezés: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Kapcsolatonkénti legnagyobb fogadási puffer, &lt;n&gt;*1000 bájt (alapértelmezés: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Kapcsolatonkénti legnagyobb küldési puffer, &lt;n&gt;*1000 bájt (alapértelmezés: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Blokk- és címadatbázisok leválasztása. Növeli a leállítás idejét (alapértelmezés: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Az elküldött tranzakciókhoz hozzáadandó díj kB-onként</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Parancssori és JSON-RPC parancsok elfogadása</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>A teszthálózat használata</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>További hibakeresési információk kiírása. Minden más -debug* kapcsolót magában foglal</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>További hálózati hibakeresési információk kiírása</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Időbélyeg a hibakeresési kimenet elejére</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>A debug.log fájl zsugorítása a kliens indításakor (alapértelmezés: 1, ha nincs -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Nyomkövetési és hibakeresési információk küldése a konzolra a debug.log fájl helyett</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Felhasználónév a JSON-RPC kapcsolatokhoz</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Jelszó a JSON-RPC kapcsolatokhoz</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>JSON-RPC kapcsolatok engedélyezése a megadott IP-címről</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Parancsok küldése a &lt;ip&gt; címen futó csomópontnak</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Parancs végrehajtása, amikor a legjobb blokk megváltozik (a parancsban a %s helyére a blokk hash-e kerül)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Parancs végrehajtása, amikor egy tárcatranzakció megváltozik (a parancsban a %s helyére a TxID kerül)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Megerősítések megkövetelése a visszajáróhoz (alapértelmezés: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Kanonikus PUSH operátorok kikényszerítése a tranzakciós szkriptekben (alapértelmezés: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Parancs végrehajtása, amikor releváns riasztás érkezik (a parancsban a %s helyére az üzenet kerül)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>A tárca frissítése a legújabb formátumra</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>A kulcskészlet méretének beállítása &lt;n&gt; értékre (alapértelmezés: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>A blokklánc újraolvasása a hiányzó tárcatranzakciók után kutatva</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Titkos kulcsok helyreállításának kísérlete sérült wallet.dat fájlból</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Hány blokkot ellenőrizzen indításkor (alapértelmezés: 2500, 0 = mind)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>A blokkellenőrzés alapossága (0-6, alapértelmezés: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Blokkok importálása külső blk000?.dat fájlból</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>A blokk minimális mérete bájtban (alapértelmezés: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>A magas prioritású / alacsony díjú tranzakciók maximális mérete bájtban (alapértelmezés: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>OpenSSL (https) használata a JSON-RPC kapcsolatokhoz</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Kiszolgálói tanúsítványfájl (alapértelmezés: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Kiszolgáló titkos kulcsa (alapértelmezés: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Elfogadható titkosítók (alapértelmezés: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Blokklétrehozási kapcsolók:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL-kapcsolók: (az SSL beállításának leírását lásd a Caldrix Wikiben)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Érvénytelen összeg a -paytxfee=&lt;amount&gt; kapcsolóhoz: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Figyelem: a -paytxfee nagyon magasra van állítva! Ennyi tranzakciós díjat fizet, ha tranzakciót küld.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Érvénytelen összeg a -mininput=&lt;amount&gt; kapcsolóhoz: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>A(z) %s tárca a(z) %s adatkönyvtáron kívül található.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nem sikerült zárolni a(z) %s adatkönyvtárat.  A mosVantrel valószínűleg már fut.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Érvénytelen port ehhez: %s: &apos;%s&apos; (1 és 65535 között engedélyezett)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Az adatbázis épségének ellenőrzése...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Hiba a(z) %s adatbázis-környezet inicializálásakor! A helyreállításhoz KÉSZÍTSEN MENTÉST A KÖNYVTÁRRÓL, majd töröljön belőle mindent a wallet.dat kivételével.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Ismeretlen -socks proxyverzió kérve: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Ismeretlen hálózat az -onlynet kapcsolóban: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Érvénytelen -proxy cím: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Érvénytelen -tor cím: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>A -bind cím nem oldható fel: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Egyik porton sem sikerült figyelni. Használja a -listen=0 kapcsolót, ha ezt szeretné.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Az -externalip cím nem oldható fel: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Érvénytelen összeg a -reservebalance=&lt;amount&gt; kapcsolóhoz</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Az ellenőrzőpont nem írható alá, hibás a checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Blokkindex betöltése...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Hiba a blkindex.dat betöltésekor</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Blokklánc-adatfájl importálása.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>A(z) %s blokkfájl nem nyitható meg importáláshoz</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>A -loadblock fájlokból egyetlen blokk sem lett importálva</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Kezdő blokklánc-adatfájl importálása.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Címek betöltése...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Hiba: a csomópont nem indítható el</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Betöltés kész</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Hiba a wallet.dat betöltésekor: a tárca sérült</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Figyelem: hiba a wallet.dat olvasásakor! Minden kulcs hibátlanul beolvasva, de a tranzakciós adatok vagy a címjegyzék bejegyzései hiányozhatnak vagy hibásak lehetnek.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Hiba a wallet.dat betöltésekor: a tárcához a mosVantrel újabb verziója szükséges</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>A tárcát újra kellett írni: a befejezéshez indítsa újra a mosVantrel programot</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Hiba a wallet.dat betöltésekor</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>A tárca nem állítható vissza régebbi verzióra</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Az alapértelmezett cím nem írható</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Figyelem: a wallet.dat sérült, az adatok megmentve! Az eredeti wallet.dat wallet.{timestamp}.bak néven mentve ide: %s; ha az egyenlege vagy a tranzakciói hibásak, állítsa vissza egy biztonsági mentésből.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>A wallet.dat sérült, a mentés sikertelen</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Tárca betöltése...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Be kell állítania az rpcpassword=&lt;password&gt; értéket a konfigurációs fájlban:
%s
Ha a fájl nem létezik, hozza létre úgy, hogy csak a tulajdonos olvashassa.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>A(z) %s kapcsoló használatához</translation>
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
        <translation>%s, be kell állítania egy rpcpassword értéket a konfigurációs fájlban:
 %s
Ajánlott a következő véletlenszerű jelszót használni:
rpcuser=mosVantrelrpc
rpcpassword=%s
(ezt a jelszót nem kell megjegyeznie)
A felhasználónév és a jelszó NEM LEHET azonos.
Ha a fájl nem létezik, hozza létre úgy, hogy csak a tulajdonos olvashassa.
Ajánlott az alertnotify beállítása is, hogy értesüljön a problémákról;
például: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Hiba történt az RPC-port (%u) IPv6-os figyelésének beállításakor, visszaváltás IPv4-re: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Hiba történt az RPC-port (%u) IPv4-es figyelésének beállításakor: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Adatkönyvtár megadása (alapértelmezés: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Társak keresése internetes csevegőhálózaton (IRC) keresztül (alapértelmezés: 0, teszthálózaton: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Tranzakciók létrehozásakor az ennél kisebb értékű bemenetek figyelmen kívül hagyása (alapértelmezés: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>JSON-RPC kapcsolatok figyelése a &lt;port&gt; porton (alapértelmezés: 22246, teszthálózaton: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>A blokk maximális mérete bájtban (alapértelmezés: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>A(z) %s blokkfájl sérült: %s. Állítsa vissza az adatkönyvtárat biztonsági mentésből, vagy törölje a blokkfájlokat (blk0001.dat és az utána következők) a(z) %s blokkindex-adatbázissal együtt, hogy a blokklánc újra letöltődjön.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>A(z) %s blokkindex-adatbázis nem használható: %s. Állítsa vissza az adatkönyvtárat biztonsági mentésből, vagy törölje a(z) %s adatbázist a blokkfájlokkal (blk0001.dat és az utána következők) együtt, hogy a blokklánc újra letöltődjön.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Az adatkönyvtárat (%s) tartalmazó lemezen túl kevés a szabad hely: %llu kB szabad, legalább %llu kB szükséges. Szabadítson fel helyet, és indítsa újra a mosVantrelt.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>A megadott rpcpassword megegyezik az rpcuserrel, ez nem megengedett: válasszon másikat.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Figyelem: a tárca %u kulcsa sérült, és nem tud aláírni; állítsa vissza a tárcát egy biztonsági mentésből.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>A(z) %s tárcafájl egy hivatkozás, amely a(z) %s elemre mutat, de az nem létezik. A helyén nem jön létre új tárca: állítsa vissza azt, amire a hivatkozás mutat, vagy törölje a hivatkozást, hogy új tárcát kezdjen.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>A(z) %s tárcafájl nem olvasható és írható: %s</translation>
    </message>
</context>
</TS>
