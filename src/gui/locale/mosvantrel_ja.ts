<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>mosVantrel について</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; バージョン&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 mosVantrel 開発者</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
これは実験的なソフトウェアです。

MIT ソフトウェアライセンスの下で配布されています。付属のファイル COPYING を参照してください。

この製品には、OpenSSL Toolkit で使用するために OpenSSL プロジェクトが開発したソフトウェアが含まれています。</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>アドレス帳</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>これらは支払いを受け取るためのあなたの mosVantrel アドレスです。誰から支払いがあったか分かるように、送金者ごとに別のアドレスを渡すことをお勧めします。</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>ダブルクリックでアドレスまたはラベルを編集</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>新しいアドレスを作成</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>新しいアドレス(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>選択中のアドレスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>アドレスをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>QR コードを表示(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>mosVantrel アドレスを所有していることを証明するためにメッセージに署名</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>メッセージに署名(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>指定した mosVantrel アドレスで署名されたことを確かめるためにメッセージを検証</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>メッセージを検証(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>選択中のアドレスを一覧から削除</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>ラベルをコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>アドレス帳のデータをエクスポート</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>パスフレーズを入力</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>新しいパスフレーズ</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>新しいパスフレーズ (確認)</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>OS のアカウントが乗っ取られた場合に、簡単に送金されるのを防ぎます。本当の安全性はありません。</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>ステーキング専用</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>ウォレットの新しいパスフレーズを入力してください。&lt;br/&gt;&lt;b&gt;ランダムな 10 文字以上&lt;/b&gt;、または&lt;b&gt;8 語以上&lt;/b&gt;のパスフレーズを使用してください。</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>ウォレットを暗号化</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>この操作には、ウォレットのロックを解除するためのパスフレーズが必要です。</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>ウォレットのロックを解除</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>この操作には、ウォレットを復号するためのパスフレーズが必要です。</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>ウォレットを復号</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>パスフレーズを変更</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>ウォレットの古いパスフレーズと新しいパスフレーズを入力してください。</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>ウォレットの暗号化の確認</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>警告: ウォレットを暗号化してパスフレーズを忘れると、&lt;b&gt;すべてのコインを失います&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>本当にウォレットを暗号化しますか?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>ウォレットの暗号化に失敗しました</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>入力したパスフレーズが一致しません。</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>ウォレットを暗号化しました</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>暗号化を完了するため、mosVantrel を終了します。ウォレットを暗号化しても、コンピューターに感染したマルウェアによるコインの盗難を完全には防げないことに注意してください。</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>重要: 以前に作成したウォレットファイルのバックアップは、新しく生成された暗号化済みのウォレットファイルに置き換えてください。セキュリティ上の理由から、新しい暗号化済みウォレットを使い始めると、暗号化されていないウォレットファイルの以前のバックアップは使えなくなります。</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>内部エラーのため、ウォレットの暗号化に失敗しました。ウォレットは暗号化されていません。</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>ウォレットのロック解除に失敗しました</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>ウォレットの復号用に入力したパスフレーズが正しくありません。</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>ウォレットの復号に失敗しました</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>ウォレットのパスフレーズを変更しました。</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>警告: Caps Lock キーがオンになっています!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>ブロックブラウザー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ポータル&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;動画&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;フォーラム&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;SNS&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;チャット&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;エクスプローラー&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ウェブサイト&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;マイクロブログ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;メッセンジャー&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;掲示板&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;ブログ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;取引所&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>ブロックエクスプローラー</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>ブロックへ移動</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>ブロック高:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>ブロックハッシュ:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>マークルルート:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>ブロック nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>ブロック nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>タイムスタンプ:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>難易度:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>取引を解析</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>取引 ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>出力額:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>入力:</translation>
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
        <translation>ウォレット</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>概要(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>ウォレットの概要を表示</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>送金(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>mosVantrel アドレスにコインを送金</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>受取(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>支払いを受け取るアドレスの一覧を表示</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>取引(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>取引履歴を表示</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>アドレス帳(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>保存したアドレスとラベルの一覧を編集</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>リンク(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>リンクを見る</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>mosVantrel について(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>mosVantrel の情報を表示</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Qt の情報を表示</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>mosVantrel の設定を変更</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>表示 / 非表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>ウォレットを暗号化(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>ウォレットを暗号化または復号</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>ウォレットをバックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>ウォレットを別の場所にバックアップ</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>パスフレーズを変更(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>ウォレットの暗号化に使うパスフレーズを変更</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>ウォレットのロックを解除(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>ウォレットのロックを解除</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>ウォレットをロック(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>ウォレットをロック</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>メッセージに署名(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>メッセージを検証(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>現在のタブのデータをファイルにエクスポート</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>デバッグコンソール(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>デバッグと診断のコンソールを開く</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>タブツールバー</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel クライアント</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[テストネット]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI の処理</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI を解析できません! mosVantrel アドレスが無効か、URI パラメーターの形式が正しくない可能性があります。</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>ウォレットのバックアップ</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>ウォレットデータ (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>ウォレットのデータを新しい場所に保存する際にエラーが発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>mosVantrel ネットワークへの接続数: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       ネットワークと同期中...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>残り約 %n ブロック</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>取引履歴のブロックを %2 個中 %1 個ダウンロードしました (%3% 完了)。</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>取引履歴のブロックを %1 個ダウンロードしました。</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>同期中...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>最後に受信したブロックは %1 に生成されました。</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>ウォレットは&lt;b&gt;暗号化&lt;/b&gt;されており、現在&lt;b&gt;ロック解除&lt;/b&gt;されています</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>ウォレットは&lt;b&gt;暗号化&lt;/b&gt;されており、現在&lt;b&gt;ロック&lt;/b&gt;されています</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>ステーキング中。&lt;br&gt;あなたの重み: %1&lt;br&gt;ネットワークの重み: %2&lt;br&gt;報酬までの予想時間: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>ウォレットがロックされているため、ステーキングしていません</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>ウォレットがオフラインのため、ステーキングしていません</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>ウォレットが同期中のため、ステーキングしていません</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>成熟したコインがないため、ステーキングしていません</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>ステーキングしていません</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>この取引はサイズの上限を超えています。%1 の手数料を払えば送金できます。手数料は取引を処理するノードに支払われ、ネットワークの維持に役立ちます。手数料を支払いますか?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>取引手数料の確認</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>送金した取引</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>受け取った取引</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>日付: %1
金額: %2
種類: %3
アドレス: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>致命的なエラーが発生しました。mosVantrel は安全に続行できないため終了します。</translation>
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
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>ネットワーク警告</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>コインコントロール</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>バイト数:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>少額出力:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>手数料差引後:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>おつり:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>すべて選択 / 解除</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>ツリー表示</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>承認数</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重み</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ラベルをコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>取引 ID をコピー</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>数量をコピー</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>手数料をコピー</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>手数料差引後の額をコピー</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>バイト数をコピー</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>優先度をコピー</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>少額出力をコピー</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>おつりをコピー</translation>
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
        <translation>やや高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>やや低</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>取引のサイズが 10000 バイトを超えると、このラベルは赤くなります。

 その場合、1 kB あたり %1 以上の手数料が必要です。

 入力ごとに +/- 1 バイトの誤差があります。</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>優先度の高い取引ほどブロックに入りやすくなります。

優先度が「中」より低いと、このラベルは赤くなります。

 その場合、1 kB あたり %1 以上の手数料が必要です。</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>いずれかの受取人が受け取る額が %1 より少ないと、このラベルは赤くなります。

 その場合、%2 以上の手数料が必要です。 

 最低中継手数料の 0.546 倍未満の額はダストとして表示されます。</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>おつりが %1 より少ないと、このラベルは赤くなります。

 その場合、%2 以上の手数料が必要です。</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(おつり)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>%1 からのおつり (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>アドレスの編集</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>ラベル(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>このアドレス帳の項目に付けたラベル</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>アドレス(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>このアドレス帳の項目のアドレス。送金先アドレスのみ変更できます。</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>新しい受取用アドレス</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>新しい送金先アドレス</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>受取用アドレスの編集</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>送金先アドレスの編集</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>入力したアドレス「%1」は有効な mosVantrel アドレスではありません。</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>入力したアドレス「%1」は既にアドレス帳にあります。</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>ウォレットのロックを解除できませんでした。</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>新しい鍵の生成に失敗しました。</translation>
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
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>コマンドラインオプション</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>UI オプション</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>言語を設定、例: 「de_DE」 (既定値: システムのロケール)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>起動時にスプラッシュ画面を表示 (既定値: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>メイン(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>取引を速やかに処理してもらうための、1 kB あたりの任意の取引手数料です。ほとんどの取引は 1 kB です。推奨手数料は 5.00 です。</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>取引手数料を支払う(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>予約額はステーキングに参加しないため、いつでも使うことができます。</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>予約額</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>システムへのログイン後に mosVantrel を自動的に起動します。</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>システムのログイン時に mosVantrel を起動(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>終了時にブロックとアドレスのデータベースを切り離します。別のデータディレクトリに移動できるようになりますが、終了に時間がかかります。ウォレットは常に切り離されます。</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>終了時にデータベースを切り離す(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>ネットワーク(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>ルーターの mosVantrel クライアントのポートを自動的に開きます。ルーターが UPnP に対応し、それが有効な場合にのみ機能します。</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>UPnP でポートを割り当てる(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>SOCKS プロキシ経由で mosVantrel ネットワークに接続します (例: Tor 経由で接続する場合)。</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>SOCKS プロキシ経由で接続(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>プロキシの IP(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>プロキシの IP アドレス (例: 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>プロキシのポート (例: 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS バージョン(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>プロキシの SOCKS バージョン (例: 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>ウィンドウを最小化したらトレイアイコンだけを表示します。</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>タスクバーではなくトレイに最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>ウィンドウを閉じたときに、アプリケーションを終了せずに最小化します。このオプションを有効にすると、メニューで「終了」を選んだときにだけアプリケーションが終了します。</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>閉じるときに最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>ユーザーインターフェースの言語(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>ここでユーザーインターフェースの言語を設定できます。この設定は mosVantrel の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>金額の表示単位(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>インターフェースと送金時に表示する既定の単位を選択します。</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>取引一覧に mosVantrel アドレスを表示するかどうか。</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>取引一覧にアドレスを表示(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>コインコントロール機能を表示するかどうか。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>この設定は mosVantrel の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>入力したプロキシアドレスは無効です。</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>コインコントロール機能を表示(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>表示されている情報は古い可能性があります。接続が確立されるとウォレットは mosVantrel ネットワークと自動的に同期しますが、その処理はまだ完了していません。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;合計:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>現在の合計残高</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>ステーク:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>ステーキングされ、まだ現在の残高に含まれていないコインの合計</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>保留中:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>まだ承認されておらず、現在の残高に含まれていない取引の合計</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>利用可能:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>現在使える残高</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>未成熟:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>まだ成熟していない採掘済みの残高</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;最近の取引&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>未同期</translation>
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
        <translation>mosVantrel - デバッグウィンドウ</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>クライアント名</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>クライアントのバージョン</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>使用中の OpenSSL のバージョン</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>ビルド日時</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>起動日時</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>接続数</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>テストネット</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>ブロックチェーン</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>現在のブロック数</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>推定総ブロック数</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>最終ブロックの日時</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>デバッグログファイル</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>現在のデータディレクトリにある mosVantrel のデバッグログファイルを開きます。大きなログファイルでは数秒かかることがあります。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>コマンドラインオプション</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>mosVantrel-Qt のヘルプを表示して、mosVantrel で使えるコマンドラインオプションの一覧を確認します。</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>コンソール(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>コンソールをクリア</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>mosVantrel RPC コンソールへようこそ。</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>上下の矢印キーで履歴を移動し、&lt;b&gt;Ctrl-L&lt;/b&gt; で画面をクリアします。</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>使えるコマンドの一覧は &lt;b&gt;help&lt;/b&gt; と入力してください。</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>構文エラー: &apos; または &quot; が閉じていません</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>コインの送金</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>コインコントロール機能</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>入力...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>残高が足りません!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>バイト数:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>少額出力:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>手数料差引後:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>おつり</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>おつりを返す</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>任意のおつりアドレス</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>ブロック分割</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>作成するブロック数:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>ブロックサイズ:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>複数の受取人に一度に送金</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>受取人を追加(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>すべての取引欄を削除</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>すべてクリア(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>残高:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>送金を確定</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>送金(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel アドレスを入力 (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>作成するブロック数</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>数量をコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>手数料をコピー</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>手数料差引後の額をコピー</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>バイト数をコピー</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>優先度をコピー</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>少額出力をコピー</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>おつりをコピー</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>ブロック分割ツールは複数のアドレスには使えません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>ブロック分割ツールでこの額のブロックを作れるのは最大 %1 個です。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を %5 ずつ %4 ブロックに分けて %2 (%3) へ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; を %2 (%3) へ</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>送金の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>本当に %1 を送金しますか?</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>支払額は 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>受取人のアドレスが無効です。確認してください。</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>金額が残高を超えています。</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>取引手数料 %1 を含めると、合計が残高を超えます。</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>重複したアドレスがあります。1 回の送金では各アドレスに 1 回しか送れません。</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>エラー: 取引を作成できませんでした。</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>エラー: 取引が拒否されました。ウォレット内のコインの一部が既に使われている場合に起こります。たとえば wallet.dat のコピーを使い、コピー側でコインを使ったのに、こちらでは使用済みになっていない場合です。</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>任意のおつりアドレスと「おつりを返す」は同時に使えません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>警告: 無効な mosVantrel アドレス</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ラベルなし)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>警告: 不明なおつりアドレス</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>支払先(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>支払いの送り先アドレス (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>アドレス帳からアドレスを選択</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>クリップボードからアドレスを貼り付け</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>この受取人を削除</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>ラベル(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>このアドレスのラベルを入力すると、アドレス帳に追加されます</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>金額(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel アドレスを入力 (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>署名 - メッセージの署名 / 検証</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>メッセージに署名(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>アドレスでメッセージに署名して、そのアドレスを所有していることを証明できます。フィッシング攻撃であなたの身元を譲り渡す署名をさせようとすることがあるため、曖昧なものには署名しないでください。同意できる、内容が詳しく書かれた文面にだけ署名してください。</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>メッセージの署名に使うアドレス (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel アドレスを入力 (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>アドレス帳からアドレスを選択</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>クリップボードからアドレスを貼り付け</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>署名するメッセージをここに入力</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>「メッセージに署名」をクリックすると署名が生成されます</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>現在の署名をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>この mosVantrel アドレスを所有していることを証明するためにメッセージに署名</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>署名欄をすべてリセット</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>すべてクリア(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>メッセージを検証(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>メッセージを検証するには、署名したアドレス、メッセージ (改行、空白、タブなどを正確にコピー)、署名を下に入力してください。中間者攻撃にだまされないよう、署名されたメッセージ自体に書かれている以上の意味を署名から読み取らないでください。</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>メッセージの署名に使われたアドレス (例: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>mosVantrel の署名を入力</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>指定した mosVantrel アドレスで署名されたことを確かめるためにメッセージを検証</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>検証欄をすべてリセット</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>入力したアドレスは無効です。</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>アドレスを確認して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>入力したアドレスは鍵に対応していません。</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>ウォレットのロック解除がキャンセルされました。</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>入力したアドレスの秘密鍵がありません。</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>メッセージの署名に失敗しました。</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>メッセージに署名しました。</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>署名をデコードできませんでした。</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>署名を確認して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>署名がメッセージのダイジェストと一致しません。</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>メッセージの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>メッセージを検証しました。</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>%1 まで未確定</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>%n ブロックの間未確定</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/オフライン</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/未承認</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>、まだ正常にブロードキャストされていません</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>、%n ノードを通じてブロードキャスト</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>送金元</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>From</source>
        <translation>送金元</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>To</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>自分のアドレス</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>入金</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>あと %n ブロックで成熟</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>取引手数料</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>正味金額</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>取引 ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>生成されたコインは、使えるようになるまでに %1 ブロックの成熟が必要です。このブロックを生成したとき、ブロックチェーンに追加されるようネットワークにブロードキャストされました。チェーンに入らなかった場合、状態は「不採用」に変わり、使うことはできません。別のノードがあなたとほぼ同時にブロックを生成すると、まれにこうなることがあります。</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>デバッグ情報</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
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
            <numerusform>承認 %n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>取引の詳細</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>この欄には取引の詳しい説明が表示されます</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>%1 まで未確定</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>あと %n ブロック未確定</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未承認</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>このブロックは他のどのノードにも受信されておらず、おそらく承認されません!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>生成されましたが不採用</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>採掘</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>受取アドレス</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>受取元</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>自分への支払い</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>取引の状態。この欄にマウスを重ねると承認数が表示されます。</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>取引を受け取った日時。</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>取引の種類。</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>取引の送金先アドレス。</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>残高から引かれた、または残高に加えられた金額。</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>承認済み (承認 %n 回)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>未成熟 (承認 %n 回、承認 %1 回で利用可能)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>承認中 (推奨承認数 %1 のうち %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>期間...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>受取アドレス</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>自分宛</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>採掘</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>検索するアドレスまたはラベルを入力</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>最小金額</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>ラベルをコピー</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>金額をコピー</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>取引 ID をコピー</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>取引の詳細を表示</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>取引データのエクスポート</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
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
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>〜</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>送金中...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>警告: コンピューターの日付と時刻が正しいか確認してください! 時計がずれていると mosVantrel は正しく動作しません。</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>警告: 同期チェックポイントの違反を検出しましたが、スキップしました!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>警告: このバージョンは古くなっています。アップグレードが必要です!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>警告: ディスクの空き容量が少なくなっています!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>警告: 無効なチェックポイントが見つかりました! 表示されている取引は正しくない可能性があります! アップグレードするか、開発者に知らせる必要があるかもしれません。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>このコンピューターで %s にバインドできません。mosVantrel は既に実行中と思われます。</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>このコンピューターで %s にバインドできません (bind がエラー %d を返しました、%s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>再スキャン中...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>エラー: ウォレットがロックされているため、取引を作成できません  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>エラー: ウォレットはステーキング専用でロック解除されているため、取引を作成できません。</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>エラー: 金額、複雑さ、または最近受け取った資金の使用のため、この取引には %s 以上の取引手数料が必要です  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>エラー: 取引を作成できませんでした  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送金中...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>エラー: 取引が拒否されました。ウォレット内のコインの一部が既に使われている場合に起こります。たとえば wallet.dat のコピーを使い、コピー側でコインを使ったのに、こちらでは使用済みになっていない場合です。</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>無効な金額</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>残高が足りません</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>警告: 暗号化後にウォレットファイルを書き直せませんでした。暗号化されていない鍵が残っている可能性があります。</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>警告: 暗号化後にデータベースのログを消去できませんでした。暗号化されていない鍵が残っている可能性があります。</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>以前のウォレットのバックアップには、鍵が暗号化されずに残っています。新しいバックアップを作成し、古いものは破棄してください。</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>このヘルプメッセージ</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>設定ファイルを指定 (既定値: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>pid ファイルを指定 (既定値: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>ウォレットファイルを指定 (データディレクトリ内)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>データベースのキャッシュサイズをメガバイトで設定 (既定値: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>データベースのディスクログのサイズをメガバイトで設定 (既定値: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>接続のタイムアウトをミリ秒で指定 (既定値: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>SOCKS プロキシ経由で接続</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>使用する SOCKS プロキシのバージョンを選択 (4-5、既定値: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Tor の秘匿サービスへの接続にプロキシを使用 (既定値: -proxy と同じ)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>-addnode、-seednode、-connect で DNS による名前解決を許可</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>&lt;port&gt; で接続を待ち受け (既定値: 56740、テストネットでは 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>ピアへの接続を最大 &lt;n&gt; 個に制限 (既定値: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>接続するノードを追加し、接続を維持するよう試みる</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>指定したノードにのみ接続</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>ノードに接続してピアのアドレスを取得し、切断する</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>自分の公開アドレスを指定</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>ネットワーク &lt;net&gt; のノードにのみ接続 (IPv4、IPv6、Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>自分の IP アドレスを検出 (既定値: 待ち受け中で -externalip がなければ 1)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>外部からの接続を受け付ける (既定値: -proxy と -connect がなければ 1)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>指定したアドレスにバインド。IPv6 では [host]:port の形式を使用</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>DNS の問い合わせでピアを探す (既定値: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>コインをステークしてネットワークを支え、報酬を得る (既定値: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>他のノードと時刻を同期。NTP で同期しているなどシステムの時刻が正確なら無効に (既定値: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>チェックポイントの同期ポリシー (既定値: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>不正な動作をするピアを切断するしきい値 (既定値: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>不正な動作をしたピアの再接続を拒む秒数 (既定値: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>接続ごとの受信バッファの上限、&lt;n&gt;*1000 バイト (既定値: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>接続ごとの送信バッファの上限、&lt;n&gt;*1000 バイト (既定値: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>ブロックとアドレスのデータベースを切り離す。終了に時間がかかるようになります (既定値: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>送金する取引に付ける 1 KB あたりの手数料</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>コマンドラインと JSON-RPC のコマンドを受け付ける</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>テストネットワークを使用</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>追加のデバッグ情報を出力。ほかのすべての -debug* オプションを含む</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>ネットワークの追加のデバッグ情報を出力</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>デバッグ出力の先頭にタイムスタンプを付ける</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>クライアントの起動時に debug.log を縮小 (既定値: -debug がなければ 1)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>トレース/デバッグ情報を debug.log ではなくコンソールに出力</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC 接続のユーザー名</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC 接続のパスワード</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>指定した IP アドレスからの JSON-RPC 接続を許可</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>&lt;ip&gt; で実行中のノードにコマンドを送る</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>最良ブロックが変わったときにコマンドを実行 (cmd 内の %s はブロックのハッシュに置き換えられます)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>ウォレットの取引が変わったときにコマンドを実行 (cmd 内の %s は TxID に置き換えられます)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>おつりに承認を必要とする (既定値: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>取引スクリプトに正準な PUSH 演算子の使用を強制 (既定値: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>関係する警告を受け取ったときにコマンドを実行 (cmd 内の %s はメッセージに置き換えられます)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>ウォレットを最新の形式にアップグレード</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>キープールのサイズを &lt;n&gt; に設定 (既定値: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>ブロックチェーンを再スキャンして、足りないウォレットの取引を探す</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>壊れた wallet.dat から秘密鍵の復元を試みる</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>起動時に検査するブロック数 (既定値: 2500、0 = すべて)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>ブロック検証の徹底度 (0-6、既定値: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>外部の blk000?.dat ファイルからブロックをインポート</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>ブロックの最小サイズをバイトで設定 (既定値: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>高優先度/低手数料の取引の最大サイズをバイトで設定 (既定値: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC 接続に OpenSSL (https) を使用</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>サーバー証明書ファイル (既定値: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>サーバーの秘密鍵 (既定値: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>使用できる暗号 (既定値: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>ブロック作成のオプション:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL のオプション: (SSL の設定方法は Caldrix Wiki を参照)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt; の金額が無効です: 「%s」</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>警告: -paytxfee が非常に高く設定されています! これは取引を送金するときに支払う取引手数料です。</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt; の金額が無効です: 「%s」</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>ウォレット %s はデータディレクトリ %s の外にあります。</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>データディレクトリ %s をロックできません。mosVantrel は既に実行中と思われます。</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>%s のポートが無効です: 「%s」 (1 から 65535 まで)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>データベースの整合性を検証中...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>データベース環境 %s の初期化中にエラーが発生しました! 復旧するには、このディレクトリをバックアップしてから、wallet.dat 以外をすべて削除してください。</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>不明な -socks プロキシのバージョンが要求されました: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet に不明なネットワークが指定されました: 「%s」</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>-proxy のアドレスが無効です: 「%s」</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>-tor のアドレスが無効です: 「%s」</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind のアドレスを解決できません: 「%s」</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>どのポートでも待ち受けできませんでした。それでよければ -listen=0 を使ってください。</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip のアドレスを解決できません: 「%s」</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt; の金額が無効です</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>チェックポイントに署名できません。checkpointkey が間違っていませんか?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>ブロックインデックスを読み込み中...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>blkindex.dat の読み込みエラー</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>ブロックチェーンのデータファイルをインポート中。</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>インポートするブロックファイル %s を開けません</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>-loadblock のファイルからブロックがインポートされませんでした</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>ブートストラップ用のブロックチェーンデータファイルをインポート中。</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>アドレスを読み込み中...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>エラー: ノードを起動できませんでした</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>読み込み完了</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>wallet.dat の読み込みエラー: ウォレットが壊れています</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>警告: wallet.dat の読み込みエラー! すべての鍵は正しく読み込まれましたが、取引データやアドレス帳の項目が欠けているか正しくない可能性があります。</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>wallet.dat の読み込みエラー: このウォレットには新しいバージョンの mosVantrel が必要です</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>ウォレットを書き直す必要がありました。完了するには mosVantrel を再起動してください</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>wallet.dat の読み込みエラー</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>ウォレットをダウングレードできません</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>既定のアドレスを書き込めません</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>警告: wallet.dat が壊れていましたが、データを救出しました! 元の wallet.dat は %s に wallet.{timestamp}.bak として保存されています。残高や取引が正しくない場合は、バックアップから復元してください。</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat が壊れており、救出に失敗しました</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>ウォレットを読み込み中...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>設定ファイルで rpcpassword=&lt;password&gt; を設定する必要があります:
%s
ファイルがない場合は、所有者だけが読めるアクセス権で作成してください。</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>%s オプションを使うには</translation>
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
        <translation>%s、設定ファイルで rpcpassword を設定する必要があります:
 %s
次のランダムなパスワードを使うことをお勧めします:
rpcuser=mosVantrelrpc
rpcpassword=%s
(このパスワードを覚えておく必要はありません)
ユーザー名とパスワードは同じにしてはいけません。
ファイルがない場合は、所有者だけが読めるアクセス権で作成してください。
問題の通知を受けられるよう、alertnotify も設定することをお勧めします。
例: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>IPv6 で待ち受ける RPC ポート %u の設定中にエラーが発生しました。IPv4 に切り替えます: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>IPv4 で待ち受ける RPC ポート %u の設定中にエラーが発生しました: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>データディレクトリを指定 (既定値: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Internet Relay Chat でピアを探す (既定値: 0、テストネットでは 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>取引の作成時にこの値より小さい入力を無視 (既定値: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>&lt;port&gt; で JSON-RPC 接続を待ち受け (既定値: 22246、テストネットでは 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>ブロックの最大サイズをバイトで設定 (既定値: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>ブロックファイル %s が破損しています: %s。データディレクトリをバックアップから復元するか、ブロックファイル（blk0001.dat 以降）をブロックインデックスのデータベース %s と一緒に削除して、ブロックチェーンを再ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>ブロックインデックスのデータベース %s を使用できません: %s。データディレクトリをバックアップから復元するか、%s をブロックファイル（blk0001.dat 以降）と一緒に削除して、ブロックチェーンを再ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>データディレクトリ %s のあるディスクの空き容量が足りません: 空きは %llu kB で、少なくとも %llu kB 必要です。空き容量を確保してから mosVantrel を再起動してください。</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>指定された rpcpassword が rpcuser と同じです。これは許可されていません。別のものを選んでください。</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>警告: ウォレットの鍵のうち %u 個が破損しており、署名に使えません。バックアップからウォレットを復元してください。</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>ウォレットファイル %s は %s へのリンクですが、リンク先が存在しません。その場所に新しいウォレットは作成されません。リンク先を復元するか、リンクを削除して新しいウォレットを開始してください。</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>ウォレットファイル %s を読み書きできません: %s</translation>
    </message>
</context>
</TS>
