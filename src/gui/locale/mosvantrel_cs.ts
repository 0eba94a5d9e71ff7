<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>O aplikaci mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verze &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Vývojáři mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Toto je experimentální software.

Šířeno pod softwarovou licencí MIT, viz přiložený soubor COPYING.

Tento produkt obsahuje software vyvinutý projektem OpenSSL Project pro použití v OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Adresář</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Toto jsou vaše adresy mosVantrel pro příjem plateb. Každému odesílateli můžete dát jinou adresu, abyste věděli, kdo vám platí.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Dvojitým kliknutím upravíte adresu nebo označení</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Vytvořit novou adresu</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nová adresa</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Zkopírovat vybranou adresu do systémové schránky</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopírovat adresu</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Zobrazit &amp;QR kód</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Podepsat zprávu, a prokázat tak, že vlastníte adresu mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Po&amp;depsat zprávu</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Ověřit zprávu, a ujistit se tak, že byla podepsána zadanou adresou mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Ověřit zprávu</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Smazat vybranou adresu ze seznamu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopírovat o&amp;značení</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportovat data adresáře</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Soubor s hodnotami oddělenými čárkami (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Chyba při exportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nelze zapisovat do souboru %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Označení</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označení)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Dialog hesla</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Zopakujte nové heslo</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Slouží k zablokování jednoduchého odesílání peněz, pokud je účet operačního systému kompromitován. Neposkytuje skutečné zabezpečení.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Pouze pro staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Zadejte nové heslo k peněžence.&lt;br/&gt;Použijte heslo složené z &lt;b&gt;alespoň 10 náhodných znaků&lt;/b&gt; nebo &lt;b&gt;alespoň osmi slov&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Zašifrovat peněženku</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>K této operaci je potřeba heslo k peněžence, aby ji bylo možné odemknout.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odemknout peněženku</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>K této operaci je potřeba heslo k peněžence, aby ji bylo možné dešifrovat.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Dešifrovat peněženku</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Zadejte staré a nové heslo k peněžence.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Potvrdit zašifrování peněženky</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Upozornění: Pokud peněženku zašifrujete a ztratíte heslo, &lt;b&gt;PŘIJDETE O VŠECHNY SVÉ MINCE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Opravdu chcete peněženku zašifrovat?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Zašifrování peněženky selhalo</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Peněženka je zašifrována</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel se nyní ukončí, aby dokončil šifrování. Pamatujte, že zašifrování peněženky nemůže plně ochránit vaše mince před krádeží malwarem, který by napadl váš počítač.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>DŮLEŽITÉ: Všechny předchozí zálohy souboru peněženky byste měli nahradit nově vytvořeným zašifrovaným souborem peněženky. Z bezpečnostních důvodů se předchozí zálohy nezašifrovaného souboru peněženky stanou nepoužitelnými, jakmile začnete používat novou zašifrovanou peněženku.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Zašifrování peněženky selhalo kvůli vnitřní chybě. Vaše peněženka nebyla zašifrována.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Odemčení peněženky selhalo</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Heslo zadané k dešifrování peněženky není správné.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Dešifrování peněženky selhalo</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Heslo k peněžence bylo úspěšně změněno.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Upozornění: Je zapnutý Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Prohlížeč bloků</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sociální sítě&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Průzkumník&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Nástěnka&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Obchod&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Průzkumník bloků</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Přejít na blok</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Výška bloku:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash bloku:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkleův kořen:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce bloku:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits bloku:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Časové razítko:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Obtížnost bloku:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Dekódovat transakci</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID transakce:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Hodnota výstupů:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Poplatky:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Výstupy:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Vstupy:</translation>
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
        <translation>Peněženka</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Přehled</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Zobrazit celkový přehled peněženky</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Odeslat</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Odeslat mince na adresu mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Př&amp;ijmout</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Zobrazit seznam adres pro příjem plateb</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transakce</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Procházet historii transakcí</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Adresář</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Upravit seznam uložených adres a označení</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>Od&amp;kazy</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Prozkoumat odkazy</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;O aplikaci mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Zobrazit informace o mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Zobrazit informace o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Upravit možnosti nastavení mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Zobrazit / skrýt</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Zašifrovat peněženku...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Zašifrovat nebo dešifrovat peněženku</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Zálohovat peněženku...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Zálohovat peněženku na jiné místo</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>Změnit &amp;heslo...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Změnit heslo používané k šifrování peněženky</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Odemknout peněženku...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Odemknout peněženku</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>Zamk&amp;nout peněženku</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Zamknout peněženku</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Po&amp;depsat zprávu...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>O&amp;věřit zprávu...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportovat data z aktuální karty do souboru</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Ladicí konzole</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Otevřít ladicí a diagnostickou konzoli</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Panel karet</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Klient mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Zpracování URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI nelze zpracovat! Příčinou může být neplatná adresa mosVantrel nebo chybné parametry URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Zálohovat peněženku</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Data peněženky (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Zálohování selhalo</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Při ukládání dat peněženky na nové místo došlo k chybě.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktivní spojení se sítí mosVantrel</numerusform>
            <numerusform>%n aktivní spojení se sítí mosVantrel</numerusform>
            <numerusform>%n aktivních spojení se sítí mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchronizace se sítí...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>zbývá ~%n blok</numerusform>
            <numerusform>zbývají ~%n bloky</numerusform>
            <numerusform>zbývá ~%n bloků</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Staženo %1 z %2 bloků historie transakcí (hotovo %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Staženo bloků historie transakcí: %1.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Dohánění...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Poslední přijatý blok byl vytvořen %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Peněženka je &lt;b&gt;zašifrovaná&lt;/b&gt; a momentálně &lt;b&gt;odemčená&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Peněženka je &lt;b&gt;zašifrovaná&lt;/b&gt; a momentálně &lt;b&gt;zamčená&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking probíhá.&lt;br&gt;Vaše váha: %1&lt;br&gt;Váha sítě: %2&lt;br&gt;Očekávaná doba do odměny: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Staking neprobíhá, protože peněženka je zamčená</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Staking neprobíhá, protože peněženka je offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Staking neprobíhá, protože se peněženka synchronizuje</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Staking neprobíhá, protože nemáte zralé mince</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Staking neprobíhá</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Tato transakce překračuje limit velikosti. Stále ji můžete odeslat za poplatek %1, který připadne uzlům zpracovávajícím vaši transakci a pomáhá podporovat síť. Chcete poplatek zaplatit?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Potvrdit transakční poplatek</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Odeslaná transakce</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Příchozí transakce</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Datum: %1
Částka: %2
Typ: %3
Adresa: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Došlo k závažné chybě. mosVantrel již nemůže bezpečně pokračovat a bude ukončen.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>před %n sekundou</numerusform>
            <numerusform>před %n sekundami</numerusform>
            <numerusform>před %n sekundami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>před %n minutou</numerusform>
            <numerusform>před %n minutami</numerusform>
            <numerusform>před %n minutami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>před %n hodinou</numerusform>
            <numerusform>před %n hodinami</numerusform>
            <numerusform>před %n hodinami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>před %n dnem</numerusform>
            <numerusform>před %n dny</numerusform>
            <numerusform>před %n dny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Upozornění sítě</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Správa mincí</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Množství:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Částka:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorita:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Poplatek:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malý výstup:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po poplatku:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Drobné:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Od)označit vše</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Stromový režim</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Režim seznamu</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrzeno</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Označení</translation>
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
        <translation>Priorita</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopírovat adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopírovat označení</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovat částku</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopírovat ID transakce</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopírovat množství</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopírovat poplatek</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopírovat částku po poplatku</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopírovat bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopírovat prioritu</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopírovat malý výstup</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopírovat drobné</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>nejvyšší</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>středně vysoká</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>středně nízká</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nízká</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>nejnižší</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Tento popisek zčervená, pokud velikost transakce přesáhne 10000 bajtů.

 To znamená, že je potřeba poplatek alespoň %1 za kB.

 Může se lišit o +/- 1 bajt na každý vstup.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transakce s vyšší prioritou se dostanou do bloku pravděpodobněji.

Tento popisek zčervená, pokud je priorita nižší než „střední“.

 To znamená, že je potřeba poplatek alespoň %1 za kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Tento popisek zčervená, pokud některý příjemce obdrží částku menší než %1.

 To znamená, že je potřeba poplatek alespoň %2. 

 Částky nižší než 0,546násobek minimálního poplatku za přenos se zobrazují jako PRACH (DUST).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Tento popisek zčervená, pokud jsou drobné menší než %1.

 To znamená, že je potřeba poplatek alespoň %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označení)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(drobné)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>drobné z %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Upravit adresu</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Označení</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Označení přiřazené k této položce adresáře</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresa</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Adresa přiřazená k této položce adresáře. Lze ji změnit pouze u adres pro odesílání.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Nová adresa pro příjem</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nová adresa pro odesílání</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Upravit adresu pro příjem</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Upravit adresu pro odesílání</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Zadaná adresa „%1“ není platná adresa mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Zadaná adresa „%1“ už je v adresáři.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Peněženku nelze odemknout.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Vytvoření nového klíče selhalo.</translation>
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
        <translation>verze</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>možnosti příkazového řádku</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Možnosti uživatelského rozhraní</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Nastavit jazyk, například „de_DE“ (výchozí: národní prostředí systému)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Spustit minimalizovaně</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Při spuštění zobrazit úvodní obrazovku (výchozí: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Hlavní</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Volitelný transakční poplatek za kB, který pomáhá zajistit rychlé zpracování vašich transakcí. Většina transakcí má 1 kB. Doporučený poplatek je 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Poplatek za &amp;transakci</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Rezervovaná částka se neúčastní stakingu, a proto ji lze kdykoli utratit.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automaticky spustit mosVantrel po přihlášení do systému.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Spouštět mosVantrel po př&amp;ihlášení do systému</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Při vypnutí odpojit databáze bloků a adres. Pak je lze přesunout do jiného datového adresáře, ale vypínání se zpomalí. Peněženka se odpojuje vždy.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Při vypnutí o&amp;dpojit databáze</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Síť</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automaticky otevřít port klienta mosVantrel na routeru. Funguje pouze tehdy, když router podporuje UPnP a tato funkce je zapnutá.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapovat port pomocí &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Připojit se k síti mosVantrel přes SOCKS proxy (např. při připojení přes Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Připojit přes SOCKS pro&amp;xy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP adresa proxy (např. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port proxy (např. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Verze SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Verze SOCKS proxy (např. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Po minimalizaci okna zobrazit pouze ikonu v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimalizovat do oznamovací oblasti místo na hlavní panel</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Při zavření okna aplikaci minimalizovat místo ukončení. Je-li tato volba zapnutá, aplikace se ukončí až po výběru Konec v nabídce.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimalizovat při zavření</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Jazyk uživatelského rozhraní:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Zde lze nastavit jazyk uživatelského rozhraní. Nastavení se projeví po restartu mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Jed&amp;notka pro zobrazení částek:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Zvolte výchozí jednotku, která se bude zobrazovat v rozhraní a při odesílání mincí.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Zda zobrazovat adresy mosVantrel v seznamu transakcí.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Zobrazovat &amp;adresy v seznamu transakcí</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Zda zobrazovat funkce správy mincí.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Zru&amp;šit</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Toto nastavení se projeví po restartu mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Zadaná adresa proxy je neplatná.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Zobrazit funkce správy &amp;mincí</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Zobrazené informace mohou být zastaralé. Po navázání spojení se vaše peněženka automaticky synchronizuje se sítí mosVantrel, ale tento proces ještě neskončil.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Celkem:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Váš aktuální celkový zůstatek</translation>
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
        <translation>Celkový objem mincí ve stakingu, které se zatím nezapočítávají do aktuálního zůstatku</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Čeká:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Celkový objem transakcí, které ještě nejsou potvrzené a zatím se nezapočítávají do aktuálního zůstatku</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Dostupné:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Váš aktuální zůstatek k utracení</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Nezralé:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Vytěžený zůstatek, který ještě nedozrál</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Poslední transakce&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>nesynchronizováno</translation>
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
        <translation>mosVantrel - Ladicí okno</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Jádro mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Název klienta</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Verze klienta</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Používaná verze OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Datum sestavení</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Čas spuštění</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Počet spojení</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>V testovací síti</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Aktuální počet bloků</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Odhadovaný počet bloků</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Čas posledního bloku</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Ladicí protokol</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Otevřít soubor ladicího protokolu mosVantrel z aktuálního datového adresáře. U velkých souborů protokolu to může trvat několik sekund.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Možnosti příkazového řádku</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Zobrazit nápovědu mosVantrel-Qt se seznamem možností příkazového řádku mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Konzole</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Vymazat konzoli</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Vítejte v konzoli RPC mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Šipkami nahoru a dolů procházíte historii, klávesami &lt;b&gt;Ctrl-L&lt;/b&gt; vymažete obrazovku.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Napište &lt;b&gt;help&lt;/b&gt; pro přehled dostupných příkazů.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Chyba zpracování: nepárový znak &apos; nebo &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Odeslat mince</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funkce správy mincí</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Vstupy...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Vybráno automaticky</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Nedostatek prostředků!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Množství:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bajty:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Částka:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorita:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Poplatek:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Malý výstup:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Po poplatku:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Drobné</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Vrátit drobné</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Vlastní adresa pro drobné</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Rozdělit na bloky</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Počet bloků:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Velikost bloku:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Odeslat více příjemcům najednou</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Přidat &amp;příjemce</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Odstranit všechna pole transakce</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Vymazat &amp;vše</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Zůstatek:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Potvrdit odeslání</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;deslat</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadejte adresu mosVantrel (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Počet bloků k vytvoření</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopírovat množství</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovat částku</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopírovat poplatek</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopírovat částku po poplatku</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopírovat bajty</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopírovat prioritu</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopírovat malý výstup</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopírovat drobné</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Nástroj pro rozdělení na bloky nefunguje s více adresami. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Nástroj pro rozdělení na bloky může vytvořit nejvýše %1 bloků této částky. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; v %4 blocích po %5 na %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; na %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Potvrdit odeslání mincí</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Opravdu chcete odeslat %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Částka k zaplacení musí být větší než 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Adresa příjemce není platná, zkontrolujte ji prosím.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Částka přesahuje váš zůstatek.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Celková částka po připočtení transakčního poplatku %1 přesahuje váš zůstatek.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Nalezena duplicitní adresa; na každou adresu lze v rámci jednoho odeslání poslat jen jednou.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Chyba: Vytvoření transakce selhalo.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Chyba: Transakce byla odmítnuta. To se může stát, pokud již byly některé mince ve vaší peněžence utraceny, například pokud jste použili kopii souboru wallet.dat a mince byly utraceny v kopii, ale zde nebyly označeny jako utracené.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Nelze současně použít vlastní adresu pro drobné a vrácení drobných. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>UPOZORNĚNÍ: Neplatná adresa mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(bez označení)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>UPOZORNĚNÍ: Neznámá adresa pro drobné</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Komu:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, na kterou se platba odešle  (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Vybrat adresu z adresáře</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Vložit adresu ze schránky</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Odebrat tohoto příjemce</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Označení:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Zadejte označení této adresy, abyste ji přidali do adresáře</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Čá&amp;stka:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadejte adresu mosVantrel (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Podpisy - podepsat / ověřit zprávu</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>Po&amp;depsat zprávu</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Zprávy můžete podepisovat svými adresami, a prokázat tak, že je vlastníte. Dejte pozor, abyste nepodepsali nic nejasného, protože phishingové útoky se vás mohou pokusit oklamat, abyste jim svým podpisem přenechali svou identitu. Podepisujte jen zcela podrobná prohlášení, se kterými souhlasíte.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, kterou se zpráva podepíše (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Zadejte adresu mosVantrel (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Vybrat adresu z adresáře</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Vložit adresu ze schránky</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Sem zadejte zprávu, kterou chcete podepsat</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Kliknutím na „Podepsat zprávu“ vytvoříte podpis</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Zkopírovat aktuální podpis do systémové schránky</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Podepsat zprávu, a prokázat tak, že vlastníte tuto adresu mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Vymazat všechna pole pro podepsání zprávy</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Vymazat &amp;vše</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Ověřit zprávu</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Pro ověření zprávy zadejte níže adresu podepisujícího, zprávu (zkopírujte přesně konce řádků, mezery, tabulátory atd.) a podpis. Dejte pozor, abyste z podpisu nevyčetli víc, než obsahuje samotná podepsaná zpráva, a nenechali se tak oklamat útokem typu man-in-the-middle.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Adresa, kterou byla zpráva podepsána (např. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Zadejte podpis mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Ověřit zprávu, a ujistit se tak, že byla podepsána zadanou adresou mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Vymazat všechna pole pro ověření zprávy</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Zadaná adresa je neplatná.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Zkontrolujte adresu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Zadaná adresa neodpovídá žádnému klíči.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Odemčení peněženky bylo zrušeno.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Soukromý klíč pro zadanou adresu není k dispozici.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Podepsání zprávy selhalo.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Zpráva podepsána.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Podpis nelze dekódovat.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Zkontrolujte podpis a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Podpis neodpovídá otisku zprávy.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Ověření zprávy selhalo.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Zpráva ověřena.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Otevřeno do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Otevřeno pro %n blok</numerusform>
            <numerusform>Otevřeno pro %n bloky</numerusform>
            <numerusform>Otevřeno pro %n bloků</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>v konfliktu</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/nepotvrzeno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, zatím nebylo úspěšně rozesláno</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, rozesláno přes %n uzel</numerusform>
            <numerusform>, rozesláno přes %n uzly</numerusform>
            <numerusform>, rozesláno přes %n uzlů</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámé</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>vlastní adresa</translation>
    </message>
    <message>
        <source>label</source>
        <translation>označení</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Příjem</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>dozraje za %n blok</numerusform>
            <numerusform>dozraje za %n bloky</numerusform>
            <numerusform>dozraje za %n bloků</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nepřijato</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Výdej</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transakční poplatek</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Čistá částka</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakce</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Vytvořené mince musí dozrát %1 bloků, než je bude možné utratit. Když jste tento blok vytvořili, byl rozeslán do sítě, aby byl přidán do blockchainu. Pokud se do řetězce nedostane, jeho stav se změní na „nepřijato“ a nebude možné jej utratit. Občas se to může stát, pokud jiný uzel vytvoří blok během několika sekund od vašeho.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Ladicí informace</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakce</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>true</source>
        <translation>pravda</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nepravda</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n potvrzení</numerusform>
            <numerusform>%n potvrzení</numerusform>
            <numerusform>%n potvrzení</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Podrobnosti transakce</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Tento panel zobrazuje podrobný popis transakce</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Otevřeno do %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Otevřeno ještě pro %n blok</numerusform>
            <numerusform>Otevřeno ještě pro %n bloky</numerusform>
            <numerusform>Otevřeno ještě pro %n bloků</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Nepotvrzeno</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>V konfliktu</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Tento blok nepřijal žádný jiný uzel a pravděpodobně nebude přijat!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Vytvořeno, ale nepřijato</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Vytěženo</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Odesláno na</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Přijato na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Přijato od</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Platba sobě</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(nedostupné)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Stav transakce. Najetím myší na toto pole zobrazíte počet potvrzení.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Datum a čas přijetí transakce.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Typ transakce.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Cílová adresa transakce.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Částka odečtená od zůstatku nebo k němu přičtená.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Potvrzeno (%n potvrzení)</numerusform>
            <numerusform>Potvrzeno (%n potvrzení)</numerusform>
            <numerusform>Potvrzeno (%n potvrzení)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Nezralé (%n potvrzení, bude k dispozici po %1)</numerusform>
            <numerusform>Nezralé (%n potvrzení, bude k dispozici po %1)</numerusform>
            <numerusform>Nezralé (%n potvrzení, bude k dispozici po %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Potvrzuje se (%n z %1 doporučených potvrzení)</numerusform>
            <numerusform>Potvrzuje se (%n z %1 doporučených potvrzení)</numerusform>
            <numerusform>Potvrzuje se (%n z %1 doporučených potvrzení)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tento týden</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Minulý měsíc</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Rozsah...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Přijato na</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Odesláno na</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Sobě</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Vytěženo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Zadejte adresu nebo označení k vyhledání</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min. částka</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopírovat adresu</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopírovat označení</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopírovat částku</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopírovat ID transakce</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Upravit označení</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Zobrazit podrobnosti transakce</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportovat data transakcí</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Soubor s hodnotami oddělenými čárkami (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potvrzeno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Označení</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Chyba při exportu</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Nelze zapisovat do souboru %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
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
        <translation>Odesílání...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Upozornění: Zkontrolujte, zda máte v počítači správně nastavené datum a čas! Pokud hodiny nejdou správně, mosVantrel nebude fungovat správně.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>UPOZORNĚNÍ: Zjištěno porušení synchronizovaného kontrolního bodu, ale bylo přeskočeno!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Upozornění: Tato verze je zastaralá, je nutná aktualizace!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Upozornění: Na disku dochází místo!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>UPOZORNĚNÍ: Nalezen neplatný kontrolní bod! Zobrazené transakce nemusí být správné! Možná bude nutné aktualizovat nebo informovat vývojáře.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Nelze se navázat na %s na tomto počítači. mosVantrel již pravděpodobně běží.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Nelze se navázat na %s na tomto počítači (bind vrátil chybu %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Opětovné prohledávání...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Chyba: Peněženka je zamčená, transakci nelze vytvořit  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Chyba: Peněženka je odemčená pouze pro staking, transakci nelze vytvořit.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Chyba: Tato transakce vyžaduje transakční poplatek alespoň %s kvůli své částce, složitosti nebo použití nedávno přijatých prostředků  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Chyba: Vytvoření transakce selhalo  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Chyba: Transakce byla odmítnuta. To se může stát, pokud již byly některé mince ve vaší peněžence utraceny, například pokud jste použili kopii souboru wallet.dat a mince byly utraceny v kopii, ale zde nebyly označeny jako utracené.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Neplatná částka</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Nedostatek prostředků</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Upozornění: Soubor peněženky se po zašifrování nepodařilo přepsat; může stále obsahovat nezašifrované klíče.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Upozornění: Protokoly databáze se po zašifrování nepodařilo vymazat; mohou stále obsahovat nezašifrované klíče.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Všechny dřívější zálohy peněženky stále obsahují nezašifrované klíče: vytvořte novou zálohu a staré zničte.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Tato nápověda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Určit konfigurační soubor (výchozí: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Určit soubor pid (výchozí: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Určit soubor peněženky (v datovém adresáři)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Nastavit velikost mezipaměti databáze v megabajtech (výchozí: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Nastavit velikost diskového protokolu databáze v megabajtech (výchozí: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Určit časový limit spojení v milisekundách (výchozí: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Připojit přes socks proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Zvolit verzi socks proxy (4-5, výchozí: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Použít proxy pro přístup ke skrytým službám tor (výchozí: stejné jako -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Povolit vyhledávání DNS pro -addnode, -seednode a -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Naslouchat spojením na &lt;port&gt; (výchozí: 56740 nebo v testnetu: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Udržovat nejvýše &lt;n&gt; spojení s uzly (výchozí: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Přidat uzel, ke kterému se připojit, a snažit se udržet spojení otevřené</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Připojit se pouze k zadaným uzlům</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Připojit se k uzlu, získat adresy dalších uzlů a odpojit se</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Určit vlastní veřejnou adresu</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Připojovat se pouze k uzlům v síti &lt;net&gt; (IPv4, IPv6 nebo Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Zjistit vlastní IP adresu (výchozí: 1 při naslouchání a bez -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Přijímat spojení zvenčí (výchozí: 1 bez -proxy nebo -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Navázat se na zadanou adresu. Pro IPv6 použijte zápis [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Hledat uzly pomocí vyhledávání DNS (výchozí: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Zapojit mince do stakingu pro podporu sítě a získávání odměn (výchozí: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synchronizovat čas s ostatními uzly. Vypněte, pokud je čas v systému přesný, např. při synchronizaci s NTP (výchozí: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Zásady synchronizace kontrolních bodů (výchozí: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Práh pro odpojení špatně se chovajících uzlů (výchozí: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Počet sekund, po které se špatně se chovající uzly nemohou znovu připojit (výchozí: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximální přijímací vyrovnávací paměť na spojení, &lt;n&gt;*1000 bajtů (výchozí: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximální odesílací vyrovnávací paměť na spojení, &lt;n&gt;*1000 bajtů (výchozí: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Odpojit databáze bloků a adres. Prodlužuje dobu vypínání (výchozí: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Poplatek za KB přidávaný k odesílaným transakcím</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Přijímat příkazy z příkazového řádku a JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Použít testovací síť</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Vypisovat další ladicí informace. Zahrnuje všechny ostatní možnosti -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Vypisovat další ladicí informace o síti</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Přidat k ladicímu výstupu časové razítko</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Při spuštění klienta zmenšit soubor debug.log (výchozí: 1 bez -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Posílat trasovací/ladicí informace do konzole místo do souboru debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Uživatelské jméno pro spojení JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Heslo pro spojení JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Povolit spojení JSON-RPC ze zadané IP adresy</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Posílat příkazy uzlu běžícímu na &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Spustit příkaz, když se změní nejlepší blok (%s v cmd se nahradí hashem bloku)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Spustit příkaz, když se změní transakce v peněžence (%s v cmd se nahradí TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Vyžadovat potvrzení pro drobné (výchozí: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Vynutit, aby skripty transakcí používaly kanonické operátory PUSH (výchozí: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Spustit příkaz při přijetí příslušného upozornění (%s v cmd se nahradí zprávou)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Aktualizovat peněženku na nejnovější formát</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Nastavit velikost zásoby klíčů na &lt;n&gt; (výchozí: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Znovu prohledat blockchain kvůli chybějícím transakcím peněženky</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Pokusit se obnovit soukromé klíče z poškozeného souboru wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Kolik bloků zkontrolovat při spuštění (výchozí: 2500, 0 = všechny)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Jak důkladné je ověřování bloků (0-6, výchozí: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importuje bloky z externího souboru blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Nastavit minimální velikost bloku v bajtech (výchozí: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Nastavit maximální velikost transakcí s vysokou prioritou/nízkým poplatkem v bajtech (výchozí: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Použít OpenSSL (https) pro spojení JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Soubor s certifikátem serveru (výchozí: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Soukromý klíč serveru (výchozí: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Přijatelné šifry (výchozí: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Možnosti vytváření bloků:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Možnosti SSL: (pokyny k nastavení SSL najdete v Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neplatná částka pro -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Upozornění: -paytxfee je nastaveno velmi vysoko! Toto je transakční poplatek, který zaplatíte při odeslání transakce.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Neplatná částka pro -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Peněženka %s se nachází mimo datový adresář %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Nelze uzamknout datový adresář %s. mosVantrel již pravděpodobně běží.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Neplatný port pro %s: &apos;%s&apos; (povoleno 1 až 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Ověřování integrity databáze...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Chyba při inicializaci databázového prostředí %s! Pro obnovu ZAZÁLOHUJTE TENTO ADRESÁŘ a poté z něj odstraňte vše kromě wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Požadována neznámá verze -socks proxy: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>V -onlynet zadána neznámá síť: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Neplatná adresa -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Neplatná adresa -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Nelze přeložit adresu -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Nepodařilo se naslouchat na žádném portu. Pokud to chcete, použijte -listen=0.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Nelze přeložit adresu -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Neplatná částka pro -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Kontrolní bod nelze podepsat, chybný checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Načítání indexu bloků...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Chyba při načítání blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importování datového souboru blockchainu.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Nelze otevřít soubor bloků %s k importu</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Ze souborů -loadblock nebyly importovány žádné bloky</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importování počátečního datového souboru blockchainu.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Načítání adres...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Chyba: Uzel nelze spustit</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Načítání dokončeno</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Chyba při načítání wallet.dat: Peněženka je poškozená</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Upozornění: Chyba při čtení wallet.dat! Všechny klíče byly načteny správně, ale data transakcí nebo položky adresáře mohou chybět nebo být nesprávné.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Chyba při načítání wallet.dat: Peněženka vyžaduje novější verzi mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Peněženku bylo nutné přepsat: dokončete to restartováním mosVantrel</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Chyba při načítání wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Verzi peněženky nelze snížit</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Nelze zapsat výchozí adresu</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Upozornění: Soubor wallet.dat je poškozený, data byla zachráněna! Původní wallet.dat byl uložen jako wallet.{timestamp}.bak v %s; pokud je váš zůstatek nebo transakce nesprávný, obnovte je ze zálohy.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Soubor wallet.dat je poškozený, záchrana selhala</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Načítání peněženky...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>V konfiguračním souboru musíte nastavit rpcpassword=&lt;password&gt;:
%s
Pokud soubor neexistuje, vytvořte jej s oprávněním ke čtení pouze pro vlastníka.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Pro použití možnosti %s</translation>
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
        <translation>%s, v konfiguračním souboru musíte nastavit rpcpassword:
 %s
Doporučujeme použít toto náhodné heslo:
rpcuser=mosVantrelrpc
rpcpassword=%s
(toto heslo si nemusíte pamatovat)
Uživatelské jméno a heslo NESMÍ být stejné.
Pokud soubor neexistuje, vytvořte jej s oprávněním ke čtení pouze pro vlastníka.
Doporučujeme také nastavit alertnotify, abyste byli upozorněni na problémy;
například: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Při nastavování portu RPC %u pro naslouchání na IPv6 došlo k chybě, přechod zpět na IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Při nastavování portu RPC %u pro naslouchání na IPv4 došlo k chybě: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Určit datový adresář (výchozí: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Hledat uzly pomocí Internet Relay Chat (výchozí: 0 nebo v testnetu: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Při vytváření transakcí ignorovat vstupy s hodnotou nižší než tato (výchozí: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Naslouchat spojením JSON-RPC na &lt;port&gt; (výchozí: 22246 nebo v testnetu: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Nastavit maximální velikost bloku v bajtech (výchozí: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Soubor bloků %s je poškozen: %s. Obnovte datový adresář ze zálohy, nebo odstraňte soubory bloků (blk0001.dat a následující) spolu s databází indexu bloků %s, aby se řetězec bloků stáhl znovu.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Databázi indexu bloků %s nelze použít: %s. Obnovte datový adresář ze zálohy, nebo odstraňte %s spolu se soubory bloků (blk0001.dat a následující), aby se řetězec bloků stáhl znovu.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Na disku s datovým adresářem %s zbývá příliš málo místa: volných %llu kB, potřeba je alespoň %llu kB. Uvolněte místo a spusťte mosVantrel znovu.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Zadané rpcpassword je stejné jako rpcuser, což není dovoleno: zvolte jiné.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Upozornění: Počet poškozených klíčů peněženky, které nemohou podepisovat: %u; obnovte peněženku ze zálohy.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Soubor peněženky %s je odkaz na %s, který neexistuje. Na jeho místě se nová peněženka nevytvoří: obnovte cíl odkazu, nebo odkaz odstraňte a začněte novou peněženku.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Soubor peněženky %s nelze číst a zapisovat: %s</translation>
    </message>
</context>
</TS>
