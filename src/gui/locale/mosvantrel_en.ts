<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>About mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 The mosVantrel developers</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Double-click to edit address or label</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Create a new address</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;New Address</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copy the currently selected address to the system clipboard</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copy Address</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Show &amp;QR Code</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Sign a message to prove you own a mosVantrel address</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Sign &amp;Message</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verify a message to ensure it was signed with a specified mosVantrel address</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verify Message</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Delete the currently selected address from the list</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copy &amp;Label</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Export Address Book Data</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Comma separated file (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error exporting</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Could not write to file %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(no label)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Passphrase Dialog</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Enter passphrase</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>New passphrase</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Repeat new passphrase</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>For staking only</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Encrypt wallet</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>This operation needs your wallet passphrase to unlock the wallet.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Unlock wallet</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>This operation needs your wallet passphrase to decrypt the wallet.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Decrypt wallet</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Change passphrase</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Enter the old and new passphrase to the wallet.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Confirm wallet encryption</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Are you sure you wish to encrypt your wallet?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Wallet encryption failed</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>The supplied passphrases do not match.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Wallet encrypted</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Wallet unlock failed</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>The passphrase entered for the wallet decryption was incorrect.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Wallet decryption failed</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Wallet passphrase was successfully changed.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Warning: The Caps Lock key is on!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Block Browser</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Block Explorer</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Jump to Block</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Block Height:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Block Hash:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Block Merkle:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>Block nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>Block nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Block Timestamp:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Block Difficulty:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Decode Transaction</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>Transaction ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Value out:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Fees:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Outputs:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Inputs:</translation>
    </message>
</context>
<context>
    <name>CaldrixGUI</name>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n active connection to mosVantrel network</numerusform>
            <numerusform>%n active connections to mosVantrel network</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n block remaining</numerusform>
            <numerusform>~%n blocks remaining</numerusform>
        </translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Overview</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Show general overview of wallet</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Send coins to a mosVantrel address</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Receive</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Show the list of addresses for receiving payments</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transactions</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Browse transaction history</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Address Book</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Edit the list of stored addresses and labels</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Explore Links</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Quit application</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;About mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Show information about mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Show information about Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modify configuration options for mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Show / Hide</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Encrypt Wallet...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Encrypt or decrypt wallet</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Backup Wallet...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Backup wallet to another location</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Change Passphrase...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Change the passphrase used for wallet encryption</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Unlock Wallet...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Unlock wallet</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Lock Wallet</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Lock wallet</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Sign &amp;Message...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verify Message...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Export the data in the current tab to a file</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Debug Console</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Open debugging and diagnostic console</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Tabs toolbar</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel client</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[testnet]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI handling</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Backup Wallet</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Wallet Data (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>There was an error trying to save the wallet data to the new location.</translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Synchronizing with network...       </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Downloaded %1 of %2 blocks of transaction history (%3% done).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Downloaded %1 blocks of transaction history.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Catching up...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Last received block was generated %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Not staking because wallet is locked</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Not staking because wallet is offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Not staking because wallet is syncing</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Not staking because you don&apos;t have mature coins</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Not staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirm transaction fee</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Sent transaction</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Incoming transaction</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Date: %1
Amount: %2
Type: %3
Address: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Network Alert</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Coin Control</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantity:</translation>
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
        <translation>Amount:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Low Output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>After Fee:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Change:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(un)select all</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Tree mode</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>List mode</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copy label</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copy amount</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copy transaction ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copy quantity</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copy fee</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copy after fee</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copy bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copy priority</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copy low output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copy change</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>highest</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>medium-high</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>low-medium</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>lowest</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(change)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>change from %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Edit Address</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Label</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>The label associated with this address book entry</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Address</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>The address associated with this address book entry. This can only be modified for sending addresses.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>New receiving address</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>New sending address</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Edit receiving address</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Edit sending address</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>The entered address &quot;%1&quot; is not a valid mosVantrel address.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>The entered address &quot;%1&quot; is already in the address book.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Could not unlock wallet.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>New key generation failed.</translation>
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
        <translation>version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>command-line options</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>UI options</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Set language, for example &quot;de_DE&quot; (default: system locale)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Start minimized</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Show splash screen on startup (default: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pay transaction &amp;fee</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Reserved amount does not participate in staking and is therefore spendable at any time.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Automatically start mosVantrel after logging in to the system.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>&amp;Start mosVantrel on system login</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Detach databases at shutdown</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Network</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Map port using &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Connect through SOCKS proxy:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>Proxy &amp;IP:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP address of the proxy (e.g. 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port of the proxy (e.g. 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS &amp;Version:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>SOCKS version of the proxy (e.g. 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Show only a tray icon after minimizing the window.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimize to the tray instead of the taskbar</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimize on close</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>User Interface &amp;language:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unit to show amounts in:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Choose the default subdivision unit to show in the interface and when sending coins.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Whether to show mosVantrel addresses in the transaction list or not.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>&amp;Display addresses in transaction list</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Whether to show coin control features or not.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>This setting will take effect after restarting mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>The supplied proxy address is invalid.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Display coin control &amp;features</translation>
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
        <translation>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Your current total balance</translation>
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
        <translation>Total of coins that was staked, and do not yet count toward the current balance</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Pending:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Available:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Your current spendable balance</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Immature:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Mined balance that has not yet matured</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Recent Transactions&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>out of sync</translation>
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
        <translation>mosVantrel - Debug window</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Using OpenSSL version</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Build date</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Startup time</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Number of connections</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>On testnet</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Block chain</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Current number of blocks</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Estimated total blocks</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Last block time</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debug log file</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Command-line options</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Clear console</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Welcome to the mosVantrel RPC console.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Parse error: unbalanced &apos; or &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Send Coins</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Coin Control Features</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Inputs...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Automatically Selected</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Insufficient funds!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantity:</translation>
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
        <translation>Amount:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Low Output:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>After Fee:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Return Change</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Custom Change Address</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Split Block</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation># Of Blocks To Make:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Block Size:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Send to multiple recipients at once</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Add &amp;Recipient</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Remove all transaction fields</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Clear &amp;All</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Confirm the send action</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation># of Blocks to Make</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copy quantity</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copy amount</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copy fee</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copy after fee</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copy bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copy priority</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copy low output</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copy change</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>The split block tool does not work with multiple addresses. Try again.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>The split block tool can make at most %1 blocks of this amount. Try again.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Confirm send coins</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Are you sure you want to send %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>The amount to pay must be larger than 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>The recipient address is not valid, please recheck.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>The amount exceeds your balance.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>The total exceeds your balance when the %1 transaction fee is included.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Duplicate address found, can only send to each address once per send operation.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Error: Transaction creation failed.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Cannot use custom change address and return change at the same time. Try again.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>WARNING: Invalid mosVantrel address</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>WARNING: unknown change address</translation>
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
        <translation>Pay &amp;To:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Choose address from address book</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Paste address from clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Remove this recipient</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Label:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Enter a label for this address to add it to your address book</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>A&amp;mount:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signatures - Sign / Verify a Message</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Sign Message</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Choose an address from the address book</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Paste address from clipboard</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Enter the message you want to sign here</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Click &quot;Sign Message&quot; to generate signature</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copy the current signature to the system clipboard</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Sign the message to prove you own this mosVantrel address</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Reset all sign message fields</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Clear &amp;All</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verify Message</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Enter mosVantrel signature</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verify the message to ensure it was signed with the specified mosVantrel address</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Reset all verify message fields</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>The entered address is invalid.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Please check the address and try again.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>The entered address does not refer to a key.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Wallet unlock was cancelled.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Private key for the entered address is not available.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Message signing failed.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Message signed.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>The signature could not be decoded.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Please check the signature and try again.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>The signature did not match the message digest.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Message verification failed.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Message verified.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Open for %n block</numerusform>
            <numerusform>Open for %n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, broadcast through %n node</numerusform>
            <numerusform>, broadcast through %n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>matures in %n more block</numerusform>
            <numerusform>matures in %n more blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Open until %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>conflicted</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/unconfirmed</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, has not been successfully broadcast yet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>own address</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>not accepted</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaction fee</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaction ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Debug information</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>true</source>
        <translation>true</translation>
    </message>
    <message>
        <source>false</source>
        <translation>false</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n confirmation</numerusform>
            <numerusform>%n confirmations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Transaction details</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>This pane shows a detailed description of the transaction</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Open for %n more block</numerusform>
            <numerusform>Open for %n more blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Open until %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Unconfirmed</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Conflicted</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>This block was not received by any other nodes and will probably not be accepted!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generated but not accepted</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Mined</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sent to</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Received with</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Received from</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Payment to yourself</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/a)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Transaction status. Hover over this field to show number of confirmations.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Date and time that the transaction was received.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type of transaction.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Destination address of transaction.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Amount removed from or added to balance.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confirmed (%n confirmation)</numerusform>
            <numerusform>Confirmed (%n confirmations)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Immature (%n confirmation, will be available after %1)</numerusform>
            <numerusform>Immature (%n confirmations, will be available after %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Confirming (%n of %1 recommended confirmations)</numerusform>
            <numerusform>Confirming (%n of %1 recommended confirmations)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Range...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Received with</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Sent to</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>To yourself</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Mined</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Enter address or label to search</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Min amount</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copy label</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copy amount</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copy transaction ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edit label</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Show transaction details</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Export Transaction Data</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Comma separated file (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error exporting</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Could not write to file %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>WARNING: syncronized checkpoint violation detected, but skipped!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Warning: This version is obsolete, upgrade required!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Warning: Disk space is low!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Unable to bind to %s on this computer. mosVantrel is probably already running.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Unable to bind to %s on this computer (bind returned error %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Rescanning...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Error: Wallet locked, unable to create transaction  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Error: Wallet unlocked for staking only, unable to create transaction.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Error: Transaction creation failed  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Insufficient funds</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>This help message</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Specify configuration file (default: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Specify pid file (default: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Specify wallet file (within data directory)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Set database cache size in megabytes (default: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Set database disk log size in megabytes (default: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Specify connection timeout in milliseconds (default: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Connect through socks proxy</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Select the version of socks proxy to use (4-5, default: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Use proxy to reach tor hidden services (default: same as -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Allow DNS lookups for -addnode, -seednode and -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Maintain at most &lt;n&gt; connections to peers (default: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Add a node to connect to and attempt to keep the connection open</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Connect only to the specified node(s)</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Connect to a node to retrieve peer addresses, and disconnect</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Specify your own public address</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Discover own IP address (default: 1 when listening and no -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Accept connections from outside (default: 1 if no -proxy or -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Bind to given address. Use [host]:port notation for IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Find peers using DNS lookup (default: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Stake your coins to support network and gain reward (default: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Sync checkpoints policy (default: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Threshold for disconnecting misbehaving peers (default: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Detach block and address databases. Increases shutdown time (default: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Fee per KB to add to transactions you send</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Accept command line and JSON-RPC commands</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Use the test network</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Output extra debugging information. Implies all other -debug* options</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Output extra network debugging information</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Prepend debug output with timestamp</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Shrink debug.log file on client startup (default: 1 when no -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Send trace/debug info to console instead of debug.log file</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Username for JSON-RPC connections</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Password for JSON-RPC connections</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Allow JSON-RPC connections from specified IP address</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Send commands to node running on &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Execute command when the best block changes (%s in cmd is replaced by block hash)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Require a confirmations for change (default: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Enforce transaction scripts to use canonical PUSH operators (default: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Execute command when a relevant alert is received (%s in cmd is replaced by message)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Upgrade wallet to latest format</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Set key pool size to &lt;n&gt; (default: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Rescan the block chain for missing wallet transactions</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Attempt to recover private keys from a corrupt wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>How many blocks to check at startup (default: 2500, 0 = all)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>How thorough the block verification is (0-6, default: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Imports blocks from external blk000?.dat file</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Set minimum block size in bytes (default: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Use OpenSSL (https) for JSON-RPC connections</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Server certificate file (default: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Server private key (default: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Block creation options:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL options: (see the Caldrix Wiki for SSL setup instructions)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Wallet %s resides outside data directory %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verifying database integrity...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Unknown -socks proxy version requested: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Unknown network specified in -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Invalid -proxy address: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Invalid -tor address: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Cannot resolve -bind address: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Failed to listen on any port. Use -listen=0 if you want this.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Cannot resolve -externalip address: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Invalid amount for -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Unable to sign checkpoint, wrong checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Loading block index...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Error loading blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importing blockchain data file.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Cannot open block file %s for import</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>No blocks were imported from the -loadblock files</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importing bootstrap blockchain data file.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Loading addresses...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Error: could not start node</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Done loading</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Error loading wallet.dat: Wallet corrupted</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Error loading wallet.dat: Wallet requires newer version of mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Wallet needed to be rewritten: restart mosVantrel to complete</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Error loading wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Cannot downgrade wallet</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Cannot write default address</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat corrupt, salvage failed</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Loading wallet...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>To use the %s option</translation>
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
        <translation>%s, you must set a rpcpassword in the configuration file:
 %s
It is recommended you use the following random password:
rpcuser=mosVantrelrpc
rpcpassword=%s
(you do not need to remember this password)
The username and password MUST NOT be the same.
If the file does not exist, create it with owner-readable-only file permissions.
It is also recommended to set alertnotify so you are notified of problems;
for example: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>An error occurred while setting up the RPC port %u for listening on IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Specify data directory (default: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Find peers using internet relay chat (default: 0 or testnet: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>When creating transactions, ignore inputs with value less than this (default: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Set maximum block size in bytes (default: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Cannot read and write the wallet file %s: %s</translation>
    </message>
</context>
</TS>
