<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>關於 mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; 版本&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 mosVantrel 開發者</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
這是實驗性軟體。

以 MIT 軟體授權條款發布，請參閱隨附的 COPYING 檔案。

本產品包含由 OpenSSL 專案開發、供 OpenSSL Toolkit 使用的軟體。</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>位址簿</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>這些是您用來收款的 mosVantrel 位址。您可以給每位付款人不同的位址，以便追蹤是誰付款給您。</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>按兩下以編輯位址或標籤</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>建立新位址</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>新增位址(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>將目前選取的位址複製到剪貼簿</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>複製位址(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>顯示 QR 碼(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>簽署訊息以證明您擁有某個 mosVantrel 位址</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>簽署訊息(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>驗證訊息，確認它是由指定的 mosVantrel 位址簽署的</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>驗證訊息(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>從清單中刪除目前選取的位址</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>複製標籤(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>匯出位址簿資料</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>逗號分隔檔 (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(無標籤)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>密碼片語</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>輸入密碼片語</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>新密碼片語</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>再次輸入新密碼片語</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>用來在作業系統帳號遭入侵時阻止輕易轉出款項。無法提供真正的安全性。</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>僅供質押</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>請輸入錢包的新密碼片語。&lt;br/&gt;請使用&lt;b&gt;10 個以上的隨機字元&lt;/b&gt;或&lt;b&gt;8 個以上的單字&lt;/b&gt;組成的密碼片語。</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>加密錢包</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>此操作需要您的錢包密碼片語來解鎖錢包。</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>解鎖錢包</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>此操作需要您的錢包密碼片語來解密錢包。</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>解密錢包</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>變更密碼片語</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>請輸入錢包的舊密碼片語與新密碼片語。</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>確認加密錢包</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>警告：如果您將錢包加密後遺失密碼片語，您將會&lt;b&gt;失去所有的錢幣&lt;/b&gt;！</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>您確定要將錢包加密嗎？</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>錢包加密失敗</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>輸入的密碼片語不一致。</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>錢包已加密</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel 現在將關閉以完成加密程序。請記住，加密錢包並不能完全防止您的錢幣被感染您電腦的惡意軟體竊取。</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>重要：您先前製作的錢包檔案備份，都應以新產生的加密錢包檔案取代。基於安全考量，一旦您開始使用新的加密錢包，先前未加密錢包檔案的備份就會失效。</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>由於內部錯誤，錢包加密失敗。您的錢包並未加密。</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>錢包解鎖失敗</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>用來解密錢包的密碼片語不正確。</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>錢包解密失敗</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>已成功變更錢包密碼片語。</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>警告：Caps Lock 鍵已開啟！</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>區塊瀏覽器</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;入口網站&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;影片&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;論壇&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;社群&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;聊天&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;瀏覽器&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;網站&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;微網誌&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;即時通訊&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;看板&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;部落格&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;交易所&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>區塊瀏覽器</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>跳至區塊</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>區塊高度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>區塊雜湊值：</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>默克爾根：</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>區塊 nNonce：</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>區塊 nBits：</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>區塊時間戳記：</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>區塊難度：</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>解析交易</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>交易 ID：</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>輸出金額：</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>手續費：</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>輸出：</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>輸入：</translation>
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
        <translation>錢包</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>總覽(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>顯示錢包的總覽</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>付款(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>將錢幣傳送到 mosVantrel 位址</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>收款(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>顯示收款用的位址清單</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>交易(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>瀏覽交易紀錄</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>位址簿(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>編輯已儲存的位址與標籤清單</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>連結(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>探索連結</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>關於 mosVantrel(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>顯示 mosVantrel 的相關資訊</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>關於 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>顯示 Qt 的相關資訊</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>選項(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>修改 mosVantrel 的設定選項</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>顯示 / 隱藏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>加密錢包(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>加密或解密錢包</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>備份錢包(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>將錢包備份到其他位置</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>變更密碼片語(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>變更用於錢包加密的密碼片語</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>解鎖錢包(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>解鎖錢包</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>鎖定錢包(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>鎖定錢包</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>簽署訊息(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>驗證訊息(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>匯出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>將目前分頁的資料匯出成檔案</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>除錯主控台(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>開啟除錯與診斷主控台</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>分頁工具列</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel 用戶端</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[測試網路]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI 處理</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>無法解析 URI！可能是 mosVantrel 位址無效或 URI 參數格式錯誤。</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>備份錢包</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>錢包資料 (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>備份失敗</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>嘗試將錢包資料儲存到新位置時發生錯誤。</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>與 mosVantrel 網路有 %n 個連線</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       正在與網路同步...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>剩餘約 %n 個區塊</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>已下載 %1 / %2 個交易紀錄區塊 (已完成 %3%)。</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>已下載 %1 個交易紀錄區塊。</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新狀態</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>正在追趕進度...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>最後收到的區塊產生於 %1。</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>錢包&lt;b&gt;已加密&lt;/b&gt;，目前&lt;b&gt;已解鎖&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>錢包&lt;b&gt;已加密&lt;/b&gt;，目前&lt;b&gt;已鎖定&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>質押中。&lt;br&gt;您的權重是 %1&lt;br&gt;網路權重是 %2&lt;br&gt;預計獲得獎勵的時間是 %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>錢包已鎖定，未進行質押</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>錢包離線，未進行質押</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>錢包同步中，未進行質押</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>您沒有成熟的錢幣，未進行質押</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>未進行質押</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>這筆交易超過大小限制。您仍可支付 %1 的手續費來傳送它，這筆費用會支付給處理您交易的節點，並協助支援網路。要支付這筆手續費嗎？</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>確認交易手續費</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>已送出的交易</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>收到的交易</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>日期：%1
金額：%2
類型：%3
位址：%4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>發生嚴重錯誤。mosVantrel 無法再安全地繼續執行，將會結束。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>網路警示</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>錢幣控制</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>位元組：</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額：</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度：</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手續費：</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>低額輸出：</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>扣除手續費後：</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>找零：</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>全選 / 取消全選</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>樹狀模式</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>清單模式</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>確認數</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已確認</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>權重</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>複製位址</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>複製標籤</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>複製金額</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>複製交易 ID</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>複製數量</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>複製手續費</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>複製扣除手續費後金額</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>複製位元組數</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>複製優先度</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>複製低額輸出</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>複製找零</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>中高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>中低</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>若交易大小超過 10000 位元組，此標籤會變成紅色。

 這表示每 kB 至少需要 %1 的手續費。

 每個輸入可能有 +/- 1 位元組的差異。</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>優先度越高的交易越容易被納入區塊。

若優先度低於「中」，此標籤會變成紅色。

 這表示每 kB 至少需要 %1 的手續費。</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>若有任何收款人收到的金額小於 %1，此標籤會變成紅色。

 這表示至少需要 %2 的手續費。 

 低於最低轉發手續費 0.546 倍的金額會顯示為「粉塵」。</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>若找零小於 %1，此標籤會變成紅色。

 這表示至少需要 %2 的手續費。</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(無標籤)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(找零)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>來自 %1 的找零 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>編輯位址</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>標籤(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>與此位址簿項目關聯的標籤</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>位址(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>與此位址簿項目關聯的位址。只有付款位址可以修改。</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>新的收款位址</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>新的付款位址</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>編輯收款位址</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>編輯付款位址</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>輸入的位址「%1」不是有效的 mosVantrel 位址。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>輸入的位址「%1」已在位址簿中。</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>無法解鎖錢包。</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>產生新金鑰失敗。</translation>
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
        <translation>版本</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>命令列選項</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>使用者介面選項</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>設定語言，例如「de_DE」(預設：系統語系)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>啟動時最小化</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>啟動時顯示啟動畫面 (預設：1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>主要(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>選擇性的每 kB 交易手續費，有助於讓您的交易更快被處理。大多數交易為 1 kB。建議手續費為 5.00。</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>支付交易手續費(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>保留金額不參與質押，因此隨時都可以花用。</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>登入系統後自動啟動 mosVantrel。</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>登入系統時啟動 mosVantrel(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>關閉時分離區塊與位址資料庫。這表示可以將它們移到其他資料目錄，但會讓關閉變慢。錢包一律會分離。</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>關閉時分離資料庫(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>網路(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>自動在路由器上開啟 mosVantrel 用戶端的通訊埠。只有在您的路由器支援並啟用 UPnP 時才有效。</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>使用 UPnP 對應通訊埠(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>透過 SOCKS 代理伺服器連線到 mosVantrel 網路 (例如透過 Tor 連線時)。</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>透過 SOCKS 代理伺服器連線(&amp;C)：</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>代理伺服器 IP(&amp;I)：</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>代理伺服器的 IP 位址 (例如 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>通訊埠(&amp;P)：</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>代理伺服器的通訊埠 (例如 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS 版本(&amp;V)：</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>代理伺服器的 SOCKS 版本 (例如 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>最小化視窗後只在系統匣顯示圖示。</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>最小化到系統匣而非工作列(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>關閉視窗時最小化而不結束應用程式。啟用此選項後，只有在選單中選擇「結束」才會關閉應用程式。</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>關閉時最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>顯示(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>使用者介面語言(&amp;L)：</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>可在此設定使用者介面的語言。此設定會在重新啟動 mosVantrel 後生效。</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>金額顯示單位(&amp;U)：</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>選擇在介面中及傳送錢幣時顯示的預設細分單位。</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>是否在交易清單中顯示 mosVantrel 位址。</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>在交易清單中顯示位址(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>是否顯示錢幣控制功能。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>此設定會在重新啟動 mosVantrel 後生效。</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>提供的代理伺服器位址無效。</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>顯示錢幣控制功能(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>顯示的資訊可能已過時。建立連線後，您的錢包會自動與 mosVantrel 網路同步，但這個程序尚未完成。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;總計：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>您目前的總餘額</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>質押：</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>已質押、尚未計入目前餘額的錢幣總額</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>待確認：</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>尚待確認、尚未計入目前餘額的交易總額</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>可用：</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>您目前可花用的餘額</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>未成熟：</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>尚未成熟的挖礦餘額</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;最近的交易&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>未同步</translation>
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
        <translation>mosVantrel - 除錯視窗</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>資訊(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>用戶端名稱</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>用戶端版本</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>使用的 OpenSSL 版本</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>建置日期</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>啟動時間</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>位於測試網路</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>區塊鏈</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>目前區塊數</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>估計總區塊數</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>最後區塊時間</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>除錯記錄檔</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>從目前的資料目錄開啟 mosVantrel 除錯記錄檔。記錄檔較大時可能需要幾秒鐘。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>命令列選項</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>顯示 mosVantrel-Qt 說明訊息，以取得 mosVantrel 可用命令列選項的清單。</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>顯示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>主控台(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>清除主控台</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>歡迎使用 mosVantrel RPC 主控台。</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>使用上下方向鍵瀏覽歷史紀錄，按 &lt;b&gt;Ctrl-L&lt;/b&gt; 清除畫面。</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>輸入 &lt;b&gt;help&lt;/b&gt; 以檢視可用指令的概覽。</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>解析錯誤：&apos; 或 &quot; 未成對</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>傳送錢幣</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>錢幣控制功能</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>輸入...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>自動選取</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>餘額不足！</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>位元組：</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額：</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度：</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手續費：</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>低額輸出：</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>扣除手續費後：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>找零</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>退回找零</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>自訂找零位址</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>分割區塊</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>要產生的區塊數：</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>區塊大小：</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>一次傳送給多位收款人</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>新增收款人(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>移除所有交易欄位</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>餘額：</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>確認傳送動作</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>傳送(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>輸入 mosVantrel 位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>要產生的區塊數</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>複製數量</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>複製金額</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>複製手續費</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>複製扣除手續費後金額</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>複製位元組數</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>複製優先度</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>複製低額輸出</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>複製找零</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>分割區塊工具無法用於多個位址。請再試一次。</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>分割區塊工具最多只能以此金額產生 %1 個區塊。請再試一次。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>將 &lt;b&gt;%1&lt;/b&gt; 分成 %4 個各為 %5 的區塊傳送給 %2 (%3)？</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 給 %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>確認傳送錢幣</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>您確定要傳送 %1 嗎？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>付款金額必須大於 0。</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>收款人位址無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>金額超過您的餘額。</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>加上 %1 的交易手續費後，總額超過您的餘額。</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>發現重複的位址，每次傳送只能付款給每個位址一次。</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>錯誤：建立交易失敗。</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>錯誤：交易遭拒絕。如果您錢包中的部分錢幣已經被花掉，就可能發生這種情況，例如您使用了 wallet.dat 的副本，錢幣在副本中已花掉，但在這裡尚未標示為已花用。</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>無法同時使用自訂找零位址與退回找零。請再試一次。</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>警告：無效的 mosVantrel 位址</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(無標籤)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>警告：未知的找零位址</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>付款給(&amp;T)：</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>付款的目的位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>從位址簿選擇位址</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>從剪貼簿貼上位址</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>移除此收款人</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>標籤(&amp;L)：</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>為此位址輸入標籤，以將它加入您的位址簿</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>金額(&amp;M)：</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>輸入 mosVantrel 位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>簽章 - 簽署 / 驗證訊息</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>簽署訊息(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>您可以用自己的位址簽署訊息，以證明您擁有這些位址。請小心不要簽署任何含糊不清的內容，因為網路釣魚攻擊可能會試圖騙您簽署交出身分的內容。只簽署您同意且內容完整詳細的聲明。</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>用來簽署訊息的位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>輸入 mosVantrel 位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>從位址簿選擇位址</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>從剪貼簿貼上位址</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>在此輸入您要簽署的訊息</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>按「簽署訊息」以產生簽章</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>將目前的簽章複製到系統剪貼簿</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>簽署訊息以證明您擁有此 mosVantrel 位址</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>重設所有簽署訊息欄位</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>全部清除(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>驗證訊息(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>在下方輸入簽署位址、訊息 (請確實複製換行、空格、定位字元等) 與簽章以驗證訊息。請注意不要從簽章中解讀出超出已簽署訊息本身的內容，以免遭受中間人攻擊。</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>訊息簽署時使用的位址 (例如 TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>輸入 mosVantrel 簽章</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>驗證訊息，確認它是由指定的 mosVantrel 位址簽署的</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>重設所有驗證訊息欄位</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>輸入的位址無效。</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>請檢查位址後再試一次。</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>輸入的位址沒有對應的金鑰。</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>已取消錢包解鎖。</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>無法取得輸入位址的私密金鑰。</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>訊息簽署失敗。</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>訊息已簽署。</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>無法解碼簽章。</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>請檢查簽章後再試一次。</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>簽章與訊息摘要不符。</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>訊息驗證失敗。</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>訊息已驗證。</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>開放至 %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>開放 %n 個區塊</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/離線</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/未確認</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>，尚未成功廣播</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>，已透過 %n 個節點廣播</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>已產生</translation>
    </message>
    <message>
        <source>From</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>To</source>
        <translation>給</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>自己的位址</translation>
    </message>
    <message>
        <source>label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>入帳</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>再 %n 個區塊後成熟</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>未被接受</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>出帳</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手續費</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>淨額</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>產生的錢幣必須經過 %1 個區塊成熟後才能花用。當您產生這個區塊時，它已廣播到網路以加入區塊鏈。如果它沒有被加入鏈中，狀態會變成「未被接受」，且無法花用。如果另一個節點在您產生區塊後幾秒內也產生了區塊，偶爾就會發生這種情況。</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>除錯資訊</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>true</source>
        <translation>是</translation>
    </message>
    <message>
        <source>false</source>
        <translation>否</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n 次確認</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>交易明細</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>此窗格顯示交易的詳細說明</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>開放至 %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>再開放 %n 個區塊</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>此區塊未被其他任何節點收到，可能不會被接受！</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>已產生但未被接受</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>已挖礦</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>付款給</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>收款於</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>收款自</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>付款給自己</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(不適用)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>交易狀態。將滑鼠移到此欄位上可顯示確認次數。</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>收到交易的日期與時間。</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>交易類型。</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>交易的目的位址。</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>從餘額扣除或加入餘額的金額。</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>已確認 (%n 次確認)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>未成熟 (%n 次確認，將於 %1 後可用)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>確認中 (建議確認數 %1 次中的 %n 次)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>範圍...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>收款於</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>付款給</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>給自己</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>已挖礦</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>輸入位址或標籤以搜尋</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>最低金額</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>複製位址</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>複製標籤</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>複製金額</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>複製交易 ID</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>顯示交易明細</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>匯出交易資料</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>逗號分隔檔 (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已確認</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>匯出錯誤</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>警告：請檢查您電腦的日期與時間是否正確！如果時鐘不準，mosVantrel 將無法正常運作。</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>警告：偵測到違反同步檢查點，但已略過！</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>警告：此版本已過時，需要升級！</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>警告：磁碟空間不足！</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>警告：發現無效的檢查點！顯示的交易可能不正確！您可能需要升級，或通知開發者。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>無法在此電腦上繫結 %s。mosVantrel 可能已在執行中。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>無法在此電腦上繫結 %s (bind 傳回錯誤 %d，%s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>重新掃描中...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>錯誤：錢包已鎖定，無法建立交易  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>錯誤：錢包僅為質押而解鎖，無法建立交易。</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>錯誤：由於金額、複雜度或使用了最近收到的款項，這筆交易至少需要 %s 的交易手續費  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>錯誤：建立交易失敗  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>錯誤：交易遭拒絕。如果您錢包中的部分錢幣已經被花掉，就可能發生這種情況，例如您使用了 wallet.dat 的副本，錢幣在副本中已花掉，但在這裡尚未標示為已花用。</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>無效的金額</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>餘額不足</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>警告：加密後無法重新寫入錢包檔案；其中可能仍有未加密的金鑰。</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>警告：加密後無法清除資料庫記錄；其中可能仍有未加密的金鑰。</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>錢包先前的任何備份中，金鑰仍未加密：請製作新的備份並銷毀舊的備份。</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>此說明訊息</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>指定設定檔 (預設：mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>指定 pid 檔案 (預設：mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>指定錢包檔案 (位於資料目錄內)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>設定資料庫快取大小，單位為 MB (預設：25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>設定資料庫磁碟記錄大小，單位為 MB (預設：100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>指定連線逾時，單位為毫秒 (預設：5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>透過 SOCKS 代理伺服器連線</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>選擇要使用的 SOCKS 代理伺服器版本 (4-5，預設：5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>使用代理伺服器連線到 Tor 隱藏服務 (預設：與 -proxy 相同)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>允許 -addnode、-seednode 與 -connect 進行 DNS 查詢</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>在 &lt;port&gt; 上接聽連線 (預設：56740，測試網路為 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>最多與同儕維持 &lt;n&gt; 個連線 (預設：125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>新增要連線的節點，並嘗試保持連線</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>只連線到指定的節點</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>連線到節點以取得同儕位址，然後中斷連線</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>指定您自己的公開位址</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>只連線到 &lt;net&gt; 網路中的節點 (IPv4、IPv6 或 Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>探索自己的 IP 位址 (預設：接聽中且未指定 -externalip 時為 1)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>接受來自外部的連線 (預設：未指定 -proxy 或 -connect 時為 1)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>繫結到指定的位址。IPv6 請使用 [host]:port 格式</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>使用 DNS 查詢尋找同儕 (預設：1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>質押您的錢幣以支援網路並獲得獎勵 (預設：1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>與其他節點同步時間。若系統時間精確 (例如透過 NTP 同步) 請停用 (預設：1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>同步檢查點策略 (預設：strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>與行為異常同儕中斷連線的門檻 (預設：100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>禁止行為異常同儕重新連線的秒數 (預設：86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>每個連線的接收緩衝區上限，&lt;n&gt;*1000 位元組 (預設：5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>每個連線的傳送緩衝區上限，&lt;n&gt;*1000 位元組 (預設：1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>分離區塊與位址資料庫。會增加關閉時間 (預設：0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>要加到您所傳送交易的每 KB 手續費</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>接受命令列與 JSON-RPC 指令</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>使用測試網路</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>輸出額外的除錯資訊。包含所有其他 -debug* 選項</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>輸出額外的網路除錯資訊</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>在除錯輸出前加上時間戳記</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>用戶端啟動時縮減 debug.log 檔案 (預設：未指定 -debug 時為 1)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>將追蹤/除錯資訊輸出到主控台，而非 debug.log 檔案</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC 連線的使用者名稱</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC 連線的密碼</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>允許來自指定 IP 位址的 JSON-RPC 連線</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>傳送指令到在 &lt;ip&gt; 上執行的節點</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>最佳區塊變更時執行指令 (指令中的 %s 會被替換為區塊雜湊值)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>錢包交易變更時執行指令 (指令中的 %s 會被替換為 TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>找零需要確認 (預設：0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>強制交易指令碼使用標準的 PUSH 運算子 (預設：1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>收到相關警示時執行指令 (指令中的 %s 會被替換為訊息)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>將錢包升級到最新格式</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>將金鑰池大小設定為 &lt;n&gt; (預設：100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>重新掃描區塊鏈以找出遺漏的錢包交易</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>嘗試從損壞的 wallet.dat 復原私密金鑰</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>啟動時要檢查的區塊數 (預設：2500，0 = 全部)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>區塊驗證的徹底程度 (0-6，預設：1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>從外部 blk000?.dat 檔案匯入區塊</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>設定最小區塊大小，單位為位元組 (預設：0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>設定高優先度/低手續費交易的最大大小，單位為位元組 (預設：27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC 連線使用 OpenSSL (https)</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>伺服器憑證檔案 (預設：server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>伺服器私密金鑰 (預設：server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>可接受的加密演算法 (預設：TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>區塊建立選項：</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL 選項：(SSL 設定說明請參閱 Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt; 的金額無效：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>警告：-paytxfee 設定得非常高！這是您傳送交易時要支付的交易手續費。</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt; 的金額無效：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>錢包 %s 位於資料目錄 %s 之外。</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>無法鎖定資料目錄 %s。mosVantrel 可能已在執行中。</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>%s 的通訊埠無效：&apos;%s&apos; (允許範圍為 1 到 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>正在驗證資料庫完整性...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>初始化資料庫環境 %s 時發生錯誤！若要復原，請先備份該目錄，然後刪除其中除了 wallet.dat 以外的所有內容。</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>要求了未知的 -socks 代理伺服器版本：%i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet 指定了未知的網路：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>無效的 -proxy 位址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>無效的 -tor 位址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>無法解析 -bind 位址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>無法在任何通訊埠上接聽。若您要這樣做，請使用 -listen=0。</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>無法解析 -externalip 位址：&apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt; 的金額無效</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>無法簽署檢查點，checkpointkey 是否錯誤？
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>正在載入區塊索引...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>載入 blkindex.dat 時發生錯誤</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>正在匯入區塊鏈資料檔。</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>無法開啟要匯入的區塊檔案 %s</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>未從 -loadblock 檔案匯入任何區塊</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>正在匯入區塊鏈啟動資料檔。</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>正在載入位址...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>錯誤：無法啟動節點</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>載入完成</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>載入 wallet.dat 時發生錯誤：錢包已損壞</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>警告：讀取 wallet.dat 時發生錯誤！所有金鑰都已正確讀取，但交易資料或位址簿項目可能遺失或不正確。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>載入 wallet.dat 時發生錯誤：此錢包需要較新版本的 mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>錢包需要重新寫入：請重新啟動 mosVantrel 以完成</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>載入 wallet.dat 時發生錯誤</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>無法降級錢包</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>無法寫入預設位址</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>警告：wallet.dat 已損壞，資料已救回！原始的 wallet.dat 已儲存為 %s 中的 wallet.{timestamp}.bak；如果您的餘額或交易不正確，請從備份還原。</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat 已損壞，救援失敗</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>正在載入錢包...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>您必須在設定檔中設定 rpcpassword=&lt;password&gt;：
%s
如果檔案不存在，請建立它，並設定為只有擁有者可讀取的權限。</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>若要使用 %s 選項</translation>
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
        <translation>%s，您必須在設定檔中設定 rpcpassword：
 %s
建議您使用下列隨機密碼：
rpcuser=mosVantrelrpc
rpcpassword=%s
(您不需要記住這個密碼)
使用者名稱與密碼「不可」相同。
如果檔案不存在，請建立它，並設定為只有擁有者可讀取的權限。
也建議設定 alertnotify，以便在發生問題時收到通知；
例如：alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>設定 RPC 通訊埠 %u 以在 IPv6 上接聽時發生錯誤，改用 IPv4：%s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>設定 RPC 通訊埠 %u 以在 IPv4 上接聽時發生錯誤：%s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>指定資料目錄 (預設：~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>使用 Internet Relay Chat 尋找同儕 (預設：0，測試網路為 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>建立交易時，忽略價值低於此值的輸入 (預設：0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>在 &lt;port&gt; 上接聽 JSON-RPC 連線 (預設：22246，測試網路為 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>設定最大區塊大小，單位為位元組 (預設：1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>區塊檔案 %s 已損毀：%s。請從備份還原資料目錄，或將區塊檔案（blk0001.dat 及其後的檔案）連同區塊索引資料庫 %s 一併刪除，以便重新下載區塊鏈。</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>無法使用區塊索引資料庫 %s：%s。請從備份還原資料目錄，或將 %s 連同區塊檔案（blk0001.dat 及其後的檔案）一併刪除，以便重新下載區塊鏈。</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>存放資料目錄 %s 的磁碟剩餘空間太少：可用 %llu kB，至少需要 %llu kB。請釋出一些空間後重新啟動 mosVantrel。</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>給定的 rpcpassword 與 rpcuser 相同，這是不允許的：請另選一個。</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>警告：錢包中有 %u 個金鑰已損毀，無法簽署；請從備份還原錢包。</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>錢包檔案 %s 是指向 %s 的連結，但該目標不存在。不會在其位置建立新錢包：請還原連結所指向的檔案，或刪除該連結以建立新錢包。</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>無法讀寫錢包檔案 %s：%s</translation>
    </message>
</context>
</TS>
