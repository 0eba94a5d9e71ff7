<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pam">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Tungkul king mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bersiyon ning &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Ding developer ning mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Experimental ya ining software.

Makalatag ya king lalam ning MIT software license, lawan ing file a COPYING a kayabe na.

Atin yang software ining produktu a gewa ning OpenSSL Project para king pamaggamit king OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Libru ning Address</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Deti ing mosVantrel address mu para king pamanggap bayad. Malyari mung ibie ing aliwang address king balang magpadala, ban balu mu nung ninu ing mamayad keka.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>I-double-click ban i-edit ing address o lagyu</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Gumawa bayung address</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Bayung Address</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Kopyan ing address a mipili ngeni king clipboard ning system</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Kopyan ing Address</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Ipakit ing &amp;QR Code</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Pirmaan ing mensahe ban ipakit a keka ing metung a mosVantrel address</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Pirmaan ing &amp;Mensahe</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>I-verify ing mensahe ban siguraduan a pepirmaan ya ning mosVantrel address a mebanggit</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>I-&amp;verify ing Mensahe</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Buran ing address a mipili king listahan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>B&amp;uran</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Kopyan ing &amp;Lagyu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>I-&amp;edit</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>I-export ing Data ning Libru ning Address</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File a miwalay king comma (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Mali king pamag-export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>E malyaring sulatan ing file %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Lagyu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(alang lagyu)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Dialog ning Passphrase</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Ipasok ing passphrase</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Bayung passphrase</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Ulitan ing bayung passphrase</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Para ya king pamigil king simpleng sendmoney nung me-compromise ya ing account ning OS. Alang tutung seguridad a ibie na.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Para mu king staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Ipasok ing bayung passphrase ning pitaka.&lt;br/&gt;Pakigamit ing passphrase a &lt;b&gt;10 o mas dakal a random a character&lt;/b&gt;, o &lt;b&gt;walu o mas dakal a amanu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>I-encrypt ing pitaka</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Kailangan ning operasyun a ini ing passphrase ning pitaka mu ban i-unlock ya ing pitaka.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>I-unlock ing pitaka</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Kailangan ning operasyun a ini ing passphrase ning pitaka mu ban i-decrypt ya ing pitaka.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>I-decrypt ing pitaka</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Alilan ing passphrase</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Ipasok ing dati at bayung passphrase ning pitaka.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>I-confirm ing pamag-encrypt ning pitaka</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Babala: Nung i-encrypt mu ing pitaka mu at mawala ya ing passphrase mu, &lt;b&gt;MAWALA LA NGAN DING BARYA MU&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Siguradu ka ba a buri mung i-encrypt ing pitaka mu?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Mebigu ing pamag-encrypt ning pitaka</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>E la mitutugma ding passphrase a pepasok.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Naka-encrypt ne ing pitaka</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Misara ne ing mosVantrel ngeni ban tapusan ing pamag-encrypt. Tandanan mu a ing pamag-encrypt king pitaka mu e na ganap a maprotektaan ding barya mu laban king pamanako ning malware a miyapektu king computer mu.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>MAIMPORTANTI: Ngan ding dating backup a gewa mu king file ning pitaka mu dapat yang alilan ning bayung gewang, naka-encrypt a file ning pitaka. Uli ning seguridad, ding dating backup ning e naka-encrypt a file ning pitaka ali na la magamit potang mumpisa kang gumamit ning bayu, naka-encrypt a pitaka.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Mebigu ing pamag-encrypt ning pitaka uli ning internal error. E me-encrypt ing pitaka mu.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Mebigu ing pamag-unlock ning pitaka</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Mali ing passphrase a pepasok para king pamag-decrypt ning pitaka.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Mebigu ing pamag-decrypt ning pitaka</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Matagumpeng me-alilan ing passphrase ning pitaka.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Babala: Naka-on ya ing Caps Lock key!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Lawan ding Block</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Video&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Kalakal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Pamanlawe kareng Block</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Mako king Block</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Katas ning Block:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash ning Block:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Merkle ning Block:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce ning Block:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits ning Block:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Timestamp ning Block:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Difficulty ning Block:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>I-decode ing Transaksiyon</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID ning Transaksiyon:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Value ning output:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Ding fee:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Ding output:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Ding input:</translation>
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
        <translation>Pitaka</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Kabuuan</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Ipakit ing overview ning pitaka</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Ipadala</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Ipadala ing barya king metung a mosVantrel address</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Tanggapan</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Ipakit ing listahan ning address ban tanggapan bayad</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>T&amp;ransaksiyon</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Lawan ing history ning transaksiyon</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>Libru ning &amp;Address</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>I-edit ing listahan ning address at lagyu a makatabi</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Lawan ing Links</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lumual</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Lumual king application</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Tungkul king mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Ipakit ing impormasyun tungkul king mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Tungkul king &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Ipakit ing impormasyun tungkul king Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Pamipilian...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Alilan ing configuration options ning mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Ipa&amp;kit / Isalikut</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>I-&amp;encrypt ing Pitaka...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>I-encrypt o i-decrypt ing pitaka</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>I-&amp;backup ing Pitaka...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>I-backup ing pitaka king aliwang lugal</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Alilan ing Passphrase...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Alilan ing passphrase a gamit king pamag-encrypt ning pitaka</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>I-&amp;unlock ing Pitaka...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>I-unlock ing pitaka</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>I-&amp;lock ing Pitaka</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>I-lock ing pitaka</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Pirmaan ing &amp;Mensahe...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>I-&amp;verify ing Mensahe...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>I-&amp;export...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>I-export ing data ning tab a bukas ngeni king metung a file</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Console para king debug</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Buklatan ing console para king debugging at diagnostic</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Setting</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sa&amp;up</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Toolbar ning tabs</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>client ning mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Pamag-handle ning URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>E malyaring i-parse ing URI! Mapalyaring sanhi na iti ing e valid a mosVantrel address o maling parameter ning URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>I-backup ing Pitaka</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Data ning Pitaka (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Mebigu ing Backup</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Atin error kabang ipapasave ing data ning pitaka king bayung lugal.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n aktibong koneksiyun king mosVantrel network</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Pamag-sync king network...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n block a natda</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Me-download ne ing %1 kareng %2 a block ning history ning transaksiyon (%3% yari).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Me-download ne ing %1 a block ning history ning transaksiyon.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Makasabay ne</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Pamag-catch up...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Ing tauling block a metanggap, megawa ya %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naka-encrypt&lt;/b&gt; ya ing pitaka at &lt;b&gt;naka-unlock&lt;/b&gt; ya ngeni</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naka-encrypt&lt;/b&gt; ya ing pitaka at &lt;b&gt;naka-lock&lt;/b&gt; ya ngeni</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking.&lt;br&gt;Ing weight mu: %1&lt;br&gt;Ing weight ning network: %2&lt;br&gt;Inaasahang oras bayu ka makakuang reward: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Ali staking uling naka-lock ya ing pitaka</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Ali staking uling offline ya ing pitaka</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Ali staking uling mag-sync ya pa ing pitaka</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Ali staking uling ala kang mature a barya</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Ali staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Lampas ya king size limit ing transaksiyon a ini. Malyari mu yang ipadala pa murin king fee a %1, a mapunta kareng node a magproseso king transaksiyon mu at makatulung king network. Buri mung bayaran ing fee?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>I-confirm ing fee ning transaksiyon</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transaksiyon a mepadala</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transaksiyon a dumatang</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Petsa: %1
Alaga: %2
Klase: %3
Address: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Atin fatal error a melyari. E na malyaring ituloy ning mosVantrel a maligtas, at lumual ya.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n segundu ing milabas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minutu ing milabas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n oras ing milabas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n aldo ing milabas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n oras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n aldo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerto ning Network</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Kontrol ning Barya</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kabilian:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Alaga:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prayoridad:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Mababang Output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ali</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Kaibat ning Fee:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Sukli:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Ali) pilinan ngan</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Anyung puno</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Anyung listahan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Alaga</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Kumpirmasyun</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Me-confirm</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Timbang</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Lagyu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prayoridad</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopyan ing address</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopyan ing lagyu</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopyan ing alaga</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopyan ing ID ning transaksiyon</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopyan ing kabilian</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopyan ing fee</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopyan ing kaibat ning fee</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopyan ing bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopyan ing prayoridad</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopyan ing mababang output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopyan ing sukli</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>pekamatas</translation>
    </message>
    <message>
        <source>high</source>
        <translation>matas</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medyu matas</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>katamtaman</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>medyu mababa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>mababa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>pekamababa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>wa</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Mag-red ya ing tanda a ini, nung ing size ning transaksiyon mas maragul ya king 10000 bytes.

 Buri nang sabyan, kailangan ing fee a e kulang king %1 king balang kb.

 Malyaring mag-iba ya +/- 1 Byte king balang input.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Ding transaksiyon a mas matas a prayoridad, mas malyaring makasali king block.

Mag-red ya ing tanda a ini, nung ing prayoridad mas mababa ya king &quot;katamtaman&quot;.

 Buri nang sabyan, kailangan ing fee a e kulang king %1 king balang kb.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Mag-red ya ing tanda a ini, nung atin mang tatanggap a manggap alaga a mas malati king %1.

 Buri nang sabyan, kailangan ing fee a e kulang king %2. 

 Ding alaga a lalam ning 0.546 a besis ning minimum relay fee, ipakit la bilang DUST.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Mag-red ya ing tanda a ini, nung ing sukli mas malati ya king %1.

 Buri nang sabyan, kailangan ing fee a e kulang king %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(alang lagyu)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(sukli)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>sukli ibat king %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>I-edit ing Address</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Lagyu</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Ing lagyu a makakabit king entry a ini ning libru ning address</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Address</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Ing address a makakabit king entry a ini ning libru ning address. Malyari mu yang alilan para mu kareng address para king pamagpadala.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Bayung address para king pamanggap</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Bayung address para king pamagpadala</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>I-edit ing address para king pamanggap</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>I-edit ing address para king pamagpadala</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Ing address &quot;%1&quot; a pepasok, e ya valid a mosVantrel address.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Ing address &quot;%1&quot; a pepasok, atyu na king libru ning address.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>E me-unlock ing pitaka.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Mebigu ing pamaggawa ning bayung key.</translation>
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
        <translation>bersiyon</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Pamaggamit:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>options ning command-line</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Options ning UI</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Itakda ing amanu, alimbawa &quot;de_DE&quot; (default: locale ning system)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Mumpisa a naka-minimize</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Ipakit ing splash screen potang mumpisa (default: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Pamipilian</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Optional a fee ning transaksiyon king balang kB a makatulung ban siguraduan a mabilis a maproseso ding transaksiyon mu. Ing kadakalan kareng transaksiyon 1 kB la. Mirekomenda ing fee a 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Bayaran ing &amp;fee ning transaksiyon</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Ing alaga a naka-reserve ali makisali king staking, anya malyari yang gastusan nanu mang oras.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserba</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Kusang umpisan ing mosVantrel kaibat ning pamag-login king system.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Umpisan ing mosVantrel potang mag-login king system</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>I-detach ding database ning block at address potang mag-shutdown. Buri nang sabyan malyari lang ilipat king aliwang data directory, dapot lumambat ing shutdown. Ing pitaka, maka-detach ya pane.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>I-d&amp;etach ding database potang mag-shutdown</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Network</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Kusang buklatan ing port ning mosVantrel client king router. Magamit mu iti nung suportado ning router mu ing UPnP at naka-enable ya.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>I-map ing port gamit ing &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Kumonekta king mosVantrel network kapamilatan ning SOCKS proxy (alimbawa, potang kumonekta kapamilatan ning Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>Kumonek&amp;ta kapamilatan ning SOCKS proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP ning Proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP address ning proxy (alimbawa 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port ning proxy (alimbawa 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Bersiyon ning SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Bersiyon ning SOCKS ning proxy (alimbawa 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Ipakit mu ing tray icon kaibat ning pamag-minimize king window.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>I-&amp;minimize king tray, e king taskbar</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>I-minimize kesa lumual king application potang isara ya ing window. Nung naka-enable ya ing option a ini, misara mu ya ing application kaibat mung pilinan ing Lumual king menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>I-m&amp;inimize potang isara</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>It&amp;sura</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Amanu ning user &amp;interface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Malyari mung itakda keni ing amanu ning user interface. Magamit ya ing setting a ini kaibat ning pamag-restart ning mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unit ban ipakit ding alaga:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Pilinan ing default a subdivision unit a ipakit king interface at potang magpadala barya.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Nung ipakit la o ali ding mosVantrel address king listahan ning transaksiyon.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>I&amp;pakit ding address king listahan ning transaksiyon</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Nung ipakit la o ali ding features ning coin control.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanselan</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>I-&amp;apply</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Babala</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Magamit ya ing setting a ini kaibat ning pamag-restart ning mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>E valid ing address ning proxy a pepasok.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Ipakit ding features ning coin &amp;control</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Ing impormasyun a makapakit malyaring e na updated. Kusang mag-sync ya ing pitaka mu king mosVantrel network kaibat a mikakonekta ya, dapot e pa yari ing prosesung iti.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Ing total a balance mu ngeni</translation>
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
        <translation>Total ning barya a me-stake, a e pa mibilang king balance ngeni</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>E pa yari:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Total ding transaksiyon a e pa me-confirm, a e pa mibilang king balance ngeni</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Magamit:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Ing balance mu ngeni a malyaring gastusan</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>E pa mature:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Balance a me-mine a e pa mature</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ding Tauling Transaksiyon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>e naka-sync</translation>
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
        <translation>mosVantrel - Window para king debug</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Impormasyun</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Lagyu ning client</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Bersiyon ning client</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Bersiyon ning OpenSSL a gamit</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Petsa ning build</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Oras ning pamag-umpisa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Kabilian ning koneksiyun</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>King testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Kadena ning block</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Kabilian ning block ngeni</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Tantyang total a block</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Oras ning tauling block</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>File ning debug log</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Buklatan ing debug log file ning mosVantrel ibat king data directory ngeni. Malyaring mikuang mapilan a segundu para kareng maragul a log file.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buklatan</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Options ning command-line</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Ipakit ing help message ning mosVantrel-Qt ban makakuang listahan ning malyaring command-line options ning mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>I&amp;pakit</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Linisan ing console</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Malaus ka king RPC console ning mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Gamitan ing up at down arrow ban mag-navigate king history, at ing &lt;b&gt;Ctrl-L&lt;/b&gt; ban linisan ing screen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>I-type ing &lt;b&gt;help&lt;/b&gt; para king overview ning commands a magamit.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Parse error: e balanse ing &apos; o &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Ipadala ing Barya</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Features ning Coin Control</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Ding input...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Kusang Mipili</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Kulang ing pondo!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Kabilian:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Alaga:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prayoridad:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>katamtaman</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Mababang Output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ali</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Kaibat ning Fee:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Sukli</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Ibalik ing Sukli</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Custom Address para king Sukli</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>I-split ing Block</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Kabilian ning Block a Gawan:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Size ning Block:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Ipadala kareng dakal a tatanggap king misan</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Idagdag ing &amp;Tatanggap</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Ilako ngan ding field ning transaksiyon</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Linisan &amp;Ngan</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Balanse:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>I-confirm ing pamagpadala</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>I&amp;padala</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ipasok ing mosVantrel address (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Kabilian ning Block a Gawan</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Kopyan ing kabilian</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopyan ing alaga</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Kopyan ing fee</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Kopyan ing kaibat ning fee</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Kopyan ing bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Kopyan ing prayoridad</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Kopyan ing mababang output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Kopyan ing sukli</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Ing split block tool, ali gagana kareng dakal a address. Subukan pasibayu.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Ing split block tool, e lalagpas king %1 a block ing malyari nang gawan ibat king alaga a ini. Subukan pasibayu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; king %4 a block, %5 ing balang metung, para king %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; para king %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>I-confirm ing pamagpadala barya</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Siguradu ka ba a buri mung ipadala ing %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> at </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Ing alaga a bayaran dapat mas maragul king 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>E valid ing address ning tatanggap, pakilawe pasibayu.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Lampas ya king balance mu ing alaga.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Lampas ya king balance mu ing total potang isama ing %1 a fee ning transaksiyon.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Atin duplicate a address. King balang pamagpadala, misan mung malyaring padalan ing balang address.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Mali: Mebigu ing pamaggawa ning transaksiyon.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Mali: Me-reject ya ing transaksiyon. Malyari yang mangyari nung atin kareng barya king pitaka mu a megastus na, alimbawa nung gumamit ka kopya ning wallet.dat at megastus la ding barya king kopya, dapot e la mamarkan bilang megastus keni.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>E malyaring gamitan king misan ing custom address para king sukli at ing pamagbalik sukli. Subukan pasibayu.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>BABALA: E valid a mosVantrel address</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(alang lagyu)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>BABALA: E kilalang address para king sukli</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>Ibayad &amp;king:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ing address a padalan ning bayad  (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Pilinan ing address ibat king libru ning address</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Idikit ing address ibat king clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Ilako ing tatanggap a ini</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Lagyu:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Magpasok lagyu para king address a ini ban idagdag ya king libru ning address mu</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Alaga:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ipasok ing mosVantrel address (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Pirma - Pirmaan / I-verify ing Mensahe</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Pirmaan ing Mensahe</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Malyari mung pirmaan ding mensahe gamit ding address mu ban ipakit a keka la. Mag-ingat ka a e ka mamirma king nanu mang malabo, uling malyari kang dayaan ning phishing attack ban ipirma mu kanila ing identity mu. Pirmaan mu mu ding pahayag a kumpletu ing detalye at sang-ayun ka.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ing address a gamitan ban pirmaan ing mensahe (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ipasok ing mosVantrel address (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Pilinan ing address ibat king libru ning address</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Idikit ing address ibat king clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Ipasok keni ing mensahe a buri mung pirmaan</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>I-click ing &quot;Pirmaan ing Mensahe&quot; ban gumawa pirma</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Kopyan ing pirma ngeni king clipboard ning system</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Pirmaan ing mensahe ban ipakit a keka ing mosVantrel address a ini</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>I-reset ngan ding field para king pamirma mensahe</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Linisan &amp;Ngan</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>I-&amp;verify ing Mensahe</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Ipasok ing address a pamirma, ing mensahe (siguraduan mung kopyan a ustu ding line break, space, tab, at aliwa pa) at ing pirma king lalam ban i-verify ing mensahe. Mag-ingat ka a e mu basan king pirma ing mas dakal kesa king makasulat king mensahe a mepirma, ban e ka madaya ning man-in-the-middle attack.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Ing address a ginamit ban pirmaan ing mensahe (alimbawa TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Ipasok ing mosVantrel a pirma</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>I-verify ing mensahe ban siguraduan a pepirmaan ya ning mosVantrel address a mebanggit</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>I-reset ngan ding field para king pamag-verify mensahe</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>E valid ing address a pepasok.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Pakilawe ing address at subukan pasibayu.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Ing address a pepasok, ali ya tumutukoy king metung a key.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Me-cancel ing pamag-unlock ning pitaka.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Ala ya ing private key para king address a pepasok.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Mebigu ing pamirma king mensahe.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mepirmaan ne ing mensahe.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>E me-decode ing pirma.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Pakilawe ing pirma at subukan pasibayu.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Ing pirma, ali mitugma king digest ning mensahe.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Mebigu ing pamag-verify ning mensahe.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Me-verify ne ing mensahe.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Bukas angga %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Bukas para king %n a block</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>atin conflict</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/e pa me-confirm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Kalagayan</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, e pa matagumpeng me-broadcast</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, me-broadcast kapamilatan ning %n a node</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Pikuanan</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Me-generate</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ibat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>e kilala</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para king</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>sariling address</translation>
    </message>
    <message>
        <source>label</source>
        <translation>lagyu</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>mature ya kaibat ning %n a block pa</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>ali metanggap</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Fee ning transaksiyon</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Netong alaga</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensahe</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentu</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID ning transaksiyon</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Ding barya a me-generate dapat mag-mature %1 a block bayu la malyaring gastusan. Potang gewa mu ing block a ini, me-broadcast ya king network ban idagdag king block chain. Nung e ya makasali king chain, ing status na magi yang &quot;ali metanggap&quot; at e ya malyaring gastusan. Malyari yang mangyari paminsan-minsan nung aliwang node gumawa block king loob ning mapilan a segundu ibat king block mu.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Impormasyun para king debug</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksiyon</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ding input</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Alaga</translation>
    </message>
    <message>
        <source>true</source>
        <translation>tutu</translation>
    </message>
    <message>
        <source>false</source>
        <translation>e tutu</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n a kumpirmasyun</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detalye ning transaksiyon</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ing pane a ini, ipakit na ing detalye ning transaksiyon</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Klase</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Alaga</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Bukas angga %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Bukas pa para king %n a block</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>E pa me-confirm</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Atin conflict</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ala nang aliwang node a tinanggap king block a ini, at malamang e ya tanggapan!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Me-generate dapot ali metanggap</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Me-mine</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Mepadala king</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Metanggap kapamilatan ning</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Metanggap ibat king</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Bayad king sarili mu</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/a)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Status ning transaksiyon. I-hover king field a ini ban ipakit ing kabilian ning kumpirmasyun.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Petsa at oras a metanggap ing transaksiyon.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Klase ning transaksiyon.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Destination address ning transaksiyon.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Alaga a mekuang o medagdag king balance.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Mekumpirma (%n a kumpirmasyun)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>E pa minumu (%n a kumpirmasyun, agamit ya kaibat ning %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Pamag-confirm (%n kareng %1 a mirekomendang kumpirmasyun)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Ngan</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ngeni aldo</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ining domingu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ining bulan</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Milabas a bulan</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ining banwa</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Sakup...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Metanggap kapamilatan ning</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Mepadala king</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>King sarili mu</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Me-mine</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Aliwa</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Ipasok ing address o lagyu ban sintunan</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Minimum a alaga</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopyan ing address</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Kopyan ing lagyu</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Kopyan ing alaga</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Kopyan ing ID ning transaksiyon</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>I-edit ing lagyu</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Ipakit ing detalye ning transaksiyon</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>I-export ing Data ning Transaksiyon</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>File a miwalay king comma (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Me-confirm</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Klase</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Lagyu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Alaga</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Mali king pamag-export</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>E malyaring sulatan ing file %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Sakup:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>angga</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Ipapadala...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Babala: Pakilawe nung ustu ing petsa at oras ning computer mu! Nung mali ing orasan mu, e gagana a ustu ing mosVantrel.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>BABALA: Atin melabag a synchronized checkpoint, dapot me-skip ya!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Babala: Luma ne ing bersiyon a ini, kailangan ing upgrade!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Babala: Kulang ne ing space king disk!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>BABALA: Atin e valid a checkpoint a mesintunan! Malyaring e ustu ding transaksiyon a makapakit! Malyaring kailangan mung mag-upgrade, o pabaluan ding developer.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>E malyaring i-bind king %s king computer a ini. Malamang gagana ne ing mosVantrel.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>E malyaring i-bind king %s king computer a ini (ing bind mibalik yang error %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Pamag-rescan...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Mali: Naka-lock ya ing pitaka, e malyaring gumawa transaksiyon  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Mali: Naka-unlock ya ing pitaka para mu king staking, e malyaring gumawa transaksiyon.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Mali: Kailangan ning transaksiyon a ini ing fee ning transaksiyon a e kulang king %s uli ning alaga na, kakomplikaduan na, o pamaggamit ning pondo a bayu pamung metanggap  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Mali: Mebigu ing pamaggawa ning transaksiyon  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Ipapadala...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Mali: Me-reject ya ing transaksiyon.  Malyari yang mangyari nung atin kareng barya king pitaka mu a megastus na, alimbawa nung gumamit ka kopya ning wallet.dat at megastus la ding barya king kopya, dapot e la mamarkan bilang megastus keni.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>E valid a alaga</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Kulang ing pondo</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Babala: E me-rewrite ing file ning pitaka kaibat ning pamag-encrypt; malyaring atin ya pang key a e naka-encrypt.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Babala: E me-clear ding log ning database kaibat ning pamag-encrypt; malyaring atin la pang key a e naka-encrypt.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Ngan ding dating backup ning pitaka, atin la pang key a e naka-encrypt: gumawa kang bayung backup at sirain me ding dati.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ining help message</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Itakda ing configuration file (default: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Itakda ing pid file (default: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Itakda ing file ning pitaka (king loob ning data directory)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Itakda ing size ning database cache king megabytes (default: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Itakda ing size ning disk log ning database king megabytes (default: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Itakda ing connection timeout king milliseconds (default: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Kumonekta kapamilatan ning socks proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Pilinan ing bersiyon ning socks proxy a gamitan (4-5, default: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Gamitan ing proxy ban abutan ding tor hidden service (default: pareu king -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Payagan ing DNS lookup para king -addnode, -seednode at -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Makiramdam king koneksiyun king &lt;port&gt; (default: 56740 o testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>E lalagpas king &lt;n&gt; a koneksiyun kareng peer (default: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Magdagdag node a pakonektan at subukan a panatilyang bukas ing koneksiyun</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Kumonekta mu kareng node a mebanggit</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Kumonekta king metung a node ban kuanan ding address ning peer, at kaibat idiskonekta</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Itakda ing sariling public address</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Kumonekta mu kareng node king network &lt;net&gt; (IPv4, IPv6 o Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Sintunan ing sariling IP address (default: 1 potang makiramdam at alang -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Tanggapan ding koneksiyun ibat king lual (default: 1 nung alang -proxy o -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>I-bind king address a mebanggit. Gamitan ing notation a [host]:port para king IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Sintunan ding peer gamit ing DNS lookup (default: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>I-stake ding barya mu ban suportaan ing network at makakuang reward (default: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>I-sync ing oras kareng aliwang node. I-disable nung ustu ing oras king system mu, alimbawa nung mag-sync ya king NTP (default: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Policy ning pamag-sync checkpoint (default: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Threshold para king pamag-disconnect kareng peer a masama ing asal (default: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Kabilian ning segundu a e makapag-reconnect ding peer a masama ing asal (default: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximum a receive buffer king balang koneksiyun, &lt;n&gt;*1000 bytes (default: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximum a send buffer king balang koneksiyun, &lt;n&gt;*1000 bytes (default: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>I-detach ding database ning block at address. Lumambat ing shutdown (default: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Fee king balang KB a idagdag kareng transaksiyon a ipadala mu</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Tanggapan ding command-line at JSON-RPC commands</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Gamitan ing test network</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Ipalual ing dagdag a impormasyun para king debugging. Kayabe na ngan ding aliwang -debug* options</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Ipalual ing dagdag a impormasyun para king network debugging</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Idagdag ing timestamp king umpisa ning debug output</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Pikitan ing debug.log file potang mumpisa ing client (default: 1 nung alang -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Ipadala ing trace/debug info king console kesa king debug.log file</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Username para kareng koneksiyun a JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Password para kareng koneksiyun a JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Payagan ing koneksiyun a JSON-RPC ibat king IP address a mebanggit</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Ipadala ding command king node a gagana king &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Patakbuan ing command potang mialiwa ing best block (ing %s king cmd alilan ya ning block hash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Patakbuan ing command potang mialiwa ing transaksiyon ning pitaka (ing %s king cmd alilan ya ning TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Mangailangan kumpirmasyun para king sukli (default: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Pilitan ding script ning transaksiyon a gumamit canonical PUSH operator (default: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Patakbuan ing command potang manggap relevant a alerto (ing %s king cmd alilan ya ning mensahe)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>I-upgrade ing pitaka king pekabayung format</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Itakda ing size ning key pool king &lt;n&gt; (default: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>I-rescan ing block chain para kareng transaksiyon ning pitaka a kulang</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Subukan a ibalik ding private key ibat king sirang wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Pilan a block ing suriin potang mumpisa (default: 2500, 0 = ngan)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Nung makananu kadetalye ing pamag-verify block (0-6, default: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Mag-import block ibat king external a blk000?.dat file</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Itakda ing minimum a size ning block king bytes (default: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Itakda ing maximum a size ning transaksiyon a matas a prayoridad/mababang fee king bytes (default: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Gamitan ing OpenSSL (https) para kareng koneksiyun a JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Certificate file ning server (default: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Private key ning server (default: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Ding cipher a tanggap (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Pamipilian:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Options king pamaggawa block:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL options: (lawan ing Caldrix Wiki para kareng instruksiyun king pamag-setup SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>E valid a alaga para king -paytxfee=&lt;alaga&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Babala: Matas ya masyadu ing -paytxfee! Iti ing fee ning transaksiyon a bayaran mu nung magpadala kang transaksiyon.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>E valid a alaga para king -mininput=&lt;alaga&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Ing pitaka %s atyu ya king lual ning data directory %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>E malyaring i-lock ing data directory %s.  Malamang gagana ne ing mosVantrel.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>E valid a port para king %s: &apos;%s&apos; (malyari ing 1 angga 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Sisuriin ing integrity ning database...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Mali king pamag-initialize ning database environment %s! Ban ibalik, I-BACKUP ME ING DIRECTORY A ITA, at kaibat ilako ngan king loob na liban king wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>E kilalang bersiyon ning -socks proxy ing mekiayun: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>E kilalang network ing mebanggit king -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>E valid a address ning -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>E valid a address ning -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>E malyaring i-resolve ing address ning -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Mebigu ing pamakiramdam king nanu mang port. Gamitan ing -listen=0 nung iti ing buri mu.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>E malyaring i-resolve ing address ning -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>E valid a alaga para king -reservebalance=&lt;alaga&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>E malyaring pirmaan ing checkpoint, mali ing checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Ipapasok ing block index...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Mali king pamag-load ning blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Ipapasok ing data file ning blockchain.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>E malyaring buklatan ing block file %s para king import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Alang block a me-import ibat kareng -loadblock file</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Ipapasok ing bootstrap data file ning blockchain.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Ipapasok ding address...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Mali: e mumpisa ing node</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Yari ne ing pamag-load</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Mali king pamag-load ning wallet.dat: Sira ya ing pitaka</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Babala: error king pamamasa ning wallet.dat! Ustung mebasa ngan ding key, dapot ding data ning transaksiyon o ding entry ning libru ning address malyaring kulang o mali.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Mali king pamag-load ning wallet.dat: Kailangan ning pitaka ing mas bayung bersiyon ning mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Kailangan yang sulatan pasibayu ing pitaka: i-restart me ing mosVantrel ban tapusan</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Mali king pamag-load ning wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>E malyaring i-downgrade ing pitaka</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>E malyaring isulat ing default address</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Babala: Sira ya ing wallet.dat, me-salvage ne ing data! Ing orihinal a wallet.dat mesave ya bilang wallet.{timestamp}.bak king %s; nung mali ing balance o ding transaksiyon mu, dapat mung ibalik ibat king backup.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>Sira ya ing wallet.dat, mebigu ing pamag-salvage</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Ipapasok ing pitaka...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Dapat mung itakda ing rpcpassword=&lt;password&gt; king configuration file:
%s
Nung ala ya ing file, gawan me a ing may-ari mu ing makabasa.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Ban gamitan ing option a %s</translation>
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
        <translation>%s, dapat mung itakda ing rpcpassword king configuration file:
 %s
Mirekomenda a gamitan mu ing random a password a ini:
rpcuser=mosVantrelrpc
rpcpassword=%s
(e mu kailangan tandanan ing password a ini)
Ing username at password E DAPAT MIPAREU.
Nung ala ya ing file, gawan me a ing may-ari mu ing makabasa.
Mirekomenda mu murin a itakda ing alertnotify ban mabalitaan ka king nanu mang problema;
alimbawa: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Atin error a melyari kabang i-setup ing RPC port %u para king pamakiramdam king IPv6, mibalik king IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Atin error a melyari kabang i-setup ing RPC port %u para king pamakiramdam king IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Itakda ing data directory (default: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Sintunan ding peer gamit ing internet relay chat (default: 0 o testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Potang gumawa transaksiyon, e pansinan ding input a ing value na mas malati king iti (default: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Makiramdam king koneksiyun a JSON-RPC king &lt;port&gt; (default: 22246 o testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Itakda ing maximum a size ning block king bytes (default: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Sira ya ing block file %s: %s. Ibalik me ing data directory manibat king metung a backup, o buran me ding block file (blk0001.dat at ding sumunud) kayabe ing database ning block index %s, ban ma-download yang pasibayu ing block chain.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>E malyaring gamitan ing database ning block index %s: %s. Ibalik me ing data directory manibat king metung a backup, o buran me ing %s kayabe ding block file (blk0001.dat at ding sumunud), ban ma-download yang pasibayu ing block chain.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>Ing disk a maki king folder da reng data %s, kulang ne ing space: %llu kB ing libre, kailangan ing %llu kB man kabang. Mamalaya kang space at simulan me pasibayu ing mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Ing rpcpassword a dinan mu, pareu ya ning rpcuser, at e ya malyari: mamili kang aliwa.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Babala: %u kareng key ning pitaka ing sira at e la makapirma; ibalik me ing pitaka ibat king backup.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Ing file ning pitaka %s metung yang link king %s, a ala ya. Alang bayung pitaka a magawa king lugal na: ibalik me ing ituturu ning link, o buran me ing link ban makagawa kang bayung pitaka.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>E malyaring basan at sulatan ing file ning pitaka %s: %s</translation>
    </message>
</context>
</TS>
