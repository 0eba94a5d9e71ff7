<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>אודות mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;גרסת &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>זכויות יוצרים © 2014-2026 מפתחי mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
זוהי תוכנה ניסיונית.

מופצת תחת רישיון התוכנה MIT, ראו את הקובץ המצורף COPYING.

מוצר זה כולל תוכנה שפותחה על ידי פרויקט OpenSSL לשימוש ב-OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>פנקס כתובות</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>אלה כתובות ה-mosVantrel שלך לקבלת תשלומים. כדאי לתת לכל שולח כתובת אחרת כדי לדעת מי משלם לך.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>לחיצה כפולה לעריכת הכתובת או התווית</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>יצירת כתובת חדשה</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>כתובת חדשה(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>העתקת הכתובת הנבחרת ללוח הגזירים</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>העתקת כתובת(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>הצגת קוד QR(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>חתימה על הודעה כדי להוכיח שכתובת mosVantrel שייכת לך</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>חתימה על הודעה(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>אימות הודעה כדי לוודא שנחתמה בכתובת mosVantrel מסוימת</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>אימות הודעה(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>מחיקת הכתובת הנבחרת מהרשימה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>מחיקה(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>העתקת תווית(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>עריכה(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>ייצוא נתוני פנקס הכתובות</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>קובץ מופרד בפסיקים (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>שגיאה בייצוא</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>לא ניתן לכתוב לקובץ %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ללא תווית)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>מילת צופן</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>הזנת מילת צופן</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>מילת צופן חדשה</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>חזרה על מילת הצופן החדשה</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>מונע שליחה פשוטה של כסף אם חשבון מערכת ההפעלה נפרץ. אינו מספק אבטחה אמיתית.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>להטלה (staking) בלבד</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>נא להזין את מילת הצופן החדשה לארנק.&lt;br/&gt;נא להשתמש במילת צופן של &lt;b&gt;10 תווים אקראיים או יותר&lt;/b&gt;, או של &lt;b&gt;שמונה מילים או יותר&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>הצפנת הארנק</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>פעולה זו דורשת את מילת הצופן של הארנק כדי לשחרר את נעילתו.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>שחרור נעילת הארנק</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>פעולה זו דורשת את מילת הצופן של הארנק כדי לפענח אותו.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>פענוח הארנק</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>החלפת מילת הצופן</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>נא להזין את מילת הצופן הישנה ואת החדשה של הארנק.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>אישור הצפנת הארנק</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>אזהרה: אם הארנק יוצפן ומילת הצופן תאבד, &lt;b&gt;כל המטבעות שלך יאבדו&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>האם להצפין את הארנק?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>הצפנת הארנק נכשלה</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>מילות הצופן שהוזנו אינן תואמות.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>הארנק הוצפן</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel ייסגר כעת כדי להשלים את תהליך ההצפנה. זכור שהצפנת הארנק אינה יכולה להגן לגמרי על המטבעות שלך מפני גניבה על ידי תוכנות זדוניות שהדביקו את המחשב.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>חשוב: יש להחליף את כל הגיבויים הקודמים של קובץ הארנק בקובץ הארנק המוצפן החדש. מטעמי אבטחה, גיבויים קודמים של קובץ הארנק הלא מוצפן יהפכו לחסרי תועלת ברגע שתתחיל להשתמש בארנק המוצפן החדש.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>הצפנת הארנק נכשלה עקב שגיאה פנימית. הארנק לא הוצפן.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>שחרור נעילת הארנק נכשל</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>מילת הצופן שהוזנה לפענוח הארנק שגויה.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>פענוח הארנק נכשל</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>מילת הצופן של הארנק הוחלפה בהצלחה.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>אזהרה: מקש Caps Lock פעיל!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>דפדפן בלוקים</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;פורטל&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;סרטונים&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;פורום&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;רשתות חברתיות&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;צ&apos;אט&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;סייר&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;אתר&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;מיקרו-בלוג&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;מסרים&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;לוח&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;בלוג&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;מסחר&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>סייר בלוקים</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>מעבר לבלוק</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>גובה הבלוק:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>גיבוב הבלוק:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>שורש מרקל:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce של הבלוק:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits של הבלוק:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>חותמת הזמן של הבלוק:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>קושי הבלוק:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>פענוח עסקה</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>מזהה עסקה:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>ערך יוצא:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>עמלות:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>פלטים:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>קלטים:</translation>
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
        <translation>ארנק</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>סקירה(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>הצגת סקירה כללית של הארנק</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>שליחה(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>שליחת מטבעות לכתובת mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>קבלה(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>הצגת רשימת הכתובות לקבלת תשלומים</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>עסקאות(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>עיון בהיסטוריית העסקאות</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>כתובות(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>עריכת רשימת הכתובות והתוויות השמורות</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>קישורים(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>עיון בקישורים</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>יציאה מהיישום</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>אודות mosVantrel(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>הצגת מידע על mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>אודות Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>הצגת מידע על Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>אפשרויות(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>שינוי אפשרויות התצורה של mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>הצגה / הסתרה(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>הצפנת הארנק(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>הצפנה או פענוח של הארנק</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>גיבוי הארנק(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>גיבוי הארנק למיקום אחר</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>החלפת מילת הצופן(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>החלפת מילת הצופן המשמשת להצפנת הארנק</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>שחרור נעילת הארנק(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>שחרור נעילת הארנק</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>נעילת הארנק(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>נעילת הארנק</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>חתימה על הודעה(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>אימות הודעה(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>ייצוא(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>ייצוא הנתונים שבלשונית הנוכחית לקובץ</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>מסוף ניפוי שגיאות(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>פתיחת מסוף ניפוי השגיאות והאבחון</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>קובץ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>הגדרות(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>עזרה(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>סרגל לשוניות</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>לקוח mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[רשת בדיקה]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>טיפול ב-URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>לא ניתן לפענח את ה-URI! ייתכן שהסיבה היא כתובת mosVantrel לא תקינה או פרמטרים פגומים ב-URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>גיבוי הארנק</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>נתוני ארנק (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>הגיבוי נכשל</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>אירעה שגיאה בניסיון לשמור את נתוני הארנק במיקום החדש.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n חיבור פעיל לרשת mosVantrel</numerusform>
            <numerusform>%n חיבורים פעילים לרשת mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       מסתנכרן עם הרשת...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>נותר ~%n בלוק</numerusform>
            <numerusform>נותרו ~%n בלוקים</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>הורדו %1 מתוך %2 בלוקים של היסטוריית העסקאות (%3% הושלמו).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>הורדו %1 בלוקים של היסטוריית העסקאות.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>מעודכן</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>משלים פערים...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>הבלוק האחרון שהתקבל נוצר %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>הארנק &lt;b&gt;מוצפן&lt;/b&gt; וכרגע &lt;b&gt;לא נעול&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>הארנק &lt;b&gt;מוצפן&lt;/b&gt; וכרגע &lt;b&gt;נעול&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>מתבצעת הטלה.&lt;br&gt;המשקל שלך הוא %1&lt;br&gt;משקל הרשת הוא %2&lt;br&gt;הזמן הצפוי לקבלת תגמול הוא %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>אין הטלה כי הארנק נעול</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>אין הטלה כי הארנק לא מקוון</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>אין הטלה כי הארנק מסתנכרן</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>אין הטלה כי אין לך מטבעות בשלים</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>אין הטלה</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>עסקה זו חורגת ממגבלת הגודל. עדיין אפשר לשלוח אותה בעמלה של %1, שמגיעה לצמתים שמעבדים את העסקה ועוזרת לתמוך ברשת. לשלם את העמלה?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>אישור עמלת העסקה</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>עסקה שנשלחה</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>עסקה נכנסת</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>תאריך: %1
סכום: %2
סוג: %3
כתובת: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>אירעה שגיאה חמורה. mosVantrel אינו יכול להמשיך לפעול בבטחה וייסגר.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>לפני %n שנייה</numerusform>
            <numerusform>לפני %n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>לפני %n דקה</numerusform>
            <numerusform>לפני %n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>לפני %n שעה</numerusform>
            <numerusform>לפני %n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>לפני %n יום</numerusform>
            <numerusform>לפני %n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n שעה</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n יום</numerusform>
            <numerusform>%n ימים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>התראת רשת</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>בקרת מטבעות</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>כמות:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>בתים:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>סכום:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>עדיפות:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>עמלה:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>פלט נמוך:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>אחרי עמלה:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>עודף:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>בחירת הכול / ביטול הבחירה</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>תצוגת עץ</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>תצוגת רשימה</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>אישורים</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>מאושר</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>עדיפות</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>העתקת כתובת</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>העתקת תווית</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>העתקת סכום</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>העתקת מזהה עסקה</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>העתקת כמות</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>העתקת עמלה</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>העתקת הסכום אחרי עמלה</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>העתקת בתים</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>העתקת עדיפות</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>העתקת פלט נמוך</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>העתקת עודף</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>הגבוהה ביותר</translation>
    </message>
    <message>
        <source>high</source>
        <translation>גבוהה</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>בינונית-גבוהה</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>נמוכה-בינונית</translation>
    </message>
    <message>
        <source>low</source>
        <translation>נמוכה</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>הנמוכה ביותר</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>תווית זו הופכת לאדומה אם גודל העסקה גדול מ-10000 בתים.

 משמעות הדבר שנדרשת עמלה של %1 לפחות לכל kB.

 עשוי להשתנות ב-+/- בית אחד לכל קלט.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>עסקאות בעדיפות גבוהה יותר נכנסות לבלוק בסבירות גבוהה יותר.

תווית זו הופכת לאדומה אם העדיפות נמוכה מ&quot;בינונית&quot;.

 משמעות הדבר שנדרשת עמלה של %1 לפחות לכל kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>תווית זו הופכת לאדומה אם נמען כלשהו מקבל סכום קטן מ-%1.

 משמעות הדבר שנדרשת עמלה של %2 לפחות. 

 סכומים הקטנים מפי 0.546 מעמלת הממסר המזערית מוצגים כאבק.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>תווית זו הופכת לאדומה אם העודף קטן מ-%1.

 משמעות הדבר שנדרשת עמלה של %2 לפחות.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ללא תווית)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(עודף)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>עודף מ-%1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>עריכת כתובת</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>תווית(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>התווית המשויכת לרשומה זו בפנקס הכתובות</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>כתובת(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>הכתובת המשויכת לרשומה זו בפנקס הכתובות. ניתן לשנות אותה רק בכתובות שליחה.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>כתובת קבלה חדשה</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>כתובת שליחה חדשה</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>עריכת כתובת קבלה</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>עריכת כתובת שליחה</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>הכתובת שהוזנה &quot;%1&quot; אינה כתובת mosVantrel תקינה.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>הכתובת שהוזנה &quot;%1&quot; כבר נמצאת בפנקס הכתובות.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>לא ניתן לשחרר את נעילת הארנק.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>יצירת מפתח חדש נכשלה.</translation>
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
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>שימוש:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>אפשרויות שורת הפקודה</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>אפשרויות ממשק</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>הגדרת שפה, למשל &quot;de_DE&quot; (ברירת מחדל: שפת המערכת)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>הפעלה ממוזערת</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>הצגת מסך פתיחה בהפעלה (ברירת מחדל: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>ראשי(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>עמלת עסקה רשות לכל kB שעוזרת לוודא שהעסקאות שלך יעובדו במהירות. רוב העסקאות הן בגודל 1 kB. מומלצת עמלה של 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>תשלום עמלת עסקה(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>סכום שמור אינו משתתף בהטלה ולכן ניתן להוציא אותו בכל עת.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>הפעלת mosVantrel אוטומטית לאחר הכניסה למערכת.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>הפעלת mosVantrel בכניסה למערכת(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>ניתוק מסדי הנתונים של הבלוקים והכתובות בעת היציאה. כך אפשר להעבירם לתיקיית נתונים אחרת, אך היציאה מאטה. הארנק מנותק תמיד.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>ניתוק מסדי הנתונים ביציאה(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>רשת(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>פתיחה אוטומטית של פתחת הלקוח mosVantrel בנתב. פועל רק אם הנתב תומך ב-UPnP והתכונה מופעלת.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>מיפוי פתחה באמצעות UPnP(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>התחברות לרשת mosVantrel דרך מתווך SOCKS (למשל בהתחברות דרך Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>התחברות דרך מתווך SOCKS(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>IP של המתווך(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>כתובת ה-IP של המתווך (למשל 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>פתחה(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>הפתחה של המתווך (למשל 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>גרסת SOCKS(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>גרסת SOCKS של המתווך (למשל 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>חלון(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>הצגת סמל במגש בלבד לאחר מזעור החלון.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>מזעור למגש במקום לשורת המשימות(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>מזעור במקום יציאה מהיישום כשהחלון נסגר. כשאפשרות זו פעילה, היישום ייסגר רק לאחר בחירה ביציאה מהתפריט.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>מזעור בעת סגירה(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>תצוגה(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>שפת ממשק המשתמש(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>כאן ניתן להגדיר את שפת ממשק המשתמש. הגדרה זו תיכנס לתוקף לאחר הפעלה מחדש של mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>יחידת הצגת הסכומים(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>בחירת יחידת המשנה שתוצג כברירת מחדל בממשק ובשליחת מטבעות.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>האם להציג כתובות mosVantrel ברשימת העסקאות.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>הצגת כתובות ברשימת העסקאות(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>האם להציג את תכונות בקרת המטבעות.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>אישור(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ביטול(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>החלה(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>הגדרה זו תיכנס לתוקף לאחר הפעלה מחדש של mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>כתובת המתווך שסופקה אינה תקינה.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>הצגת תכונות בקרת מטבעות(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>ייתכן שהמידע המוצג אינו עדכני. הארנק מסתנכרן אוטומטית עם רשת mosVantrel לאחר יצירת חיבור, אך תהליך זה טרם הושלם.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;סה&quot;כ:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>היתרה הכוללת הנוכחית שלך</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>בהטלה:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>סך המטבעות שהוטלו ועדיין אינם נספרים ביתרה הנוכחית</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>ממתין:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>סך העסקאות שטרם אושרו ועדיין אינן נספרות ביתרה הנוכחית</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>זמין:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>היתרה הנוכחית שניתן להוציא</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>לא בשל:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>יתרה שנכרתה וטרם הבשילה</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;עסקאות אחרונות&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>לא מסונכרן</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>mosVantrel - Debug window</source>
        <translation>mosVantrel - חלון ניפוי שגיאות</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>מידע(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>שם הלקוח</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>גרסת הלקוח</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>גרסת OpenSSL בשימוש</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>תאריך הבנייה</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>זמן ההפעלה</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>מספר החיבורים</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>ברשת הבדיקה</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>שרשרת הבלוקים</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>מספר הבלוקים הנוכחי</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>הערכת סך הבלוקים</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>זמן הבלוק האחרון</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>קובץ יומן ניפוי שגיאות</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>פתיחת קובץ יומן ניפוי השגיאות של mosVantrel מתיקיית הנתונים הנוכחית. פעולה זו עשויה להימשך מספר שניות בקובצי יומן גדולים.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>פתיחה(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>אפשרויות שורת הפקודה</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>הצגת הודעת העזרה של mosVantrel-Qt לקבלת רשימת אפשרויות שורת הפקודה של mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>הצגה(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>מסוף(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>ניקוי המסוף</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>ברוך בואך למסוף ה-RPC של mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>ניתן להשתמש בחצים למעלה ולמטה כדי לנווט בהיסטוריה, וב-&lt;b&gt;Ctrl-L&lt;/b&gt; כדי לנקות את המסך.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>יש להקליד &lt;b&gt;help&lt;/b&gt; לסקירה של הפקודות הזמינות.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>שגיאת ניתוח: &apos; או &quot; ללא סגירה</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>שליחת מטבעות</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>תכונות בקרת מטבעות</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>קלטים...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>נבחרו אוטומטית</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>אין מספיק כסף!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>כמות:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>בתים:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>סכום:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>עדיפות:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>עמלה:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>פלט נמוך:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>אחרי עמלה:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>עודף</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>החזרת עודף</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>כתובת עודף מותאמת</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>פיצול בלוק</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>מספר הבלוקים ליצירה:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>גודל בלוק:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>שליחה לכמה נמענים בבת אחת</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>הוספת נמען(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>הסרת כל שדות העסקה</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>ניקוי הכול(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>יתרה:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>אישור פעולת השליחה</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>שליחה(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>נא להזין כתובת mosVantrel (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>מספר הבלוקים ליצירה</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>העתקת כמות</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>העתקת סכום</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>העתקת עמלה</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>העתקת הסכום אחרי עמלה</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>העתקת בתים</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>העתקת עדיפות</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>העתקת פלט נמוך</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>העתקת עודף</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>כלי פיצול הבלוק אינו פועל עם כמה כתובות. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>כלי פיצול הבלוק יכול ליצור לכל היותר %1 בלוקים בסכום זה. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ב-%4 בלוקים של %5 כל אחד אל %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; אל %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>אישור שליחת מטבעות</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>לשלוח %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> וגם </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>הסכום לתשלום חייב להיות גדול מ-0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>כתובת הנמען אינה תקינה, נא לבדוק שוב.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>הסכום חורג מהיתרה שלך.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>הסך הכולל חורג מהיתרה שלך כשמוסיפים את עמלת העסקה של %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>נמצאה כתובת כפולה, ניתן לשלוח לכל כתובת פעם אחת בלבד בכל פעולת שליחה.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>שגיאה: יצירת העסקה נכשלה.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>שגיאה: העסקה נדחתה. מצב זה עשוי לקרות אם חלק מהמטבעות בארנק כבר הוצאו, למשל אם השתמשת בעותק של wallet.dat והמטבעות הוצאו בעותק אך לא סומנו כאן כמוצאים.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>לא ניתן להשתמש בכתובת עודף מותאמת ובהחזרת עודף בו-זמנית. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>אזהרה: כתובת mosVantrel לא תקינה</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ללא תווית)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>אזהרה: כתובת עודף לא ידועה</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>תשלום אל(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>הכתובת שאליה יישלח התשלום (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>בחירת כתובת מפנקס הכתובות</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>הדבקת כתובת מלוח הגזירים</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>הסרת נמען זה</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>תווית(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>נא להזין תווית לכתובת זו כדי להוסיף אותה לפנקס הכתובות</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>סכום(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>נא להזין כתובת mosVantrel (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>חתימות - חתימה על הודעה / אימותה</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>חתימה על הודעה(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>ניתן לחתום על הודעות בכתובות שלך כדי להוכיח שהן שייכות לך. יש להיזהר לא לחתום על שום דבר מעורפל, שכן מתקפות דיוג עלולות לנסות להערים עליך לחתום על מסירת זהותך. יש לחתום רק על הצהרות מפורטות לגמרי שאתה מסכים להן.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>הכתובת שבה תיחתם ההודעה (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>נא להזין כתובת mosVantrel (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>בחירת כתובת מפנקס הכתובות</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>הדבקת כתובת מלוח הגזירים</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>נא להזין כאן את ההודעה לחתימה</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>יש ללחוץ על &quot;חתימה על הודעה&quot; כדי ליצור חתימה</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>העתקת החתימה הנוכחית ללוח הגזירים של המערכת</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>חתימה על ההודעה כדי להוכיח שכתובת mosVantrel זו שייכת לך</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>איפוס כל שדות החתימה על הודעה</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>ניקוי הכול(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>אימות הודעה(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>נא להזין למטה את הכתובת החותמת, את ההודעה (יש להקפיד להעתיק מעברי שורה, רווחים, טאבים וכו&apos; במדויק) ואת החתימה כדי לאמת את ההודעה. יש להיזהר לא לייחס לחתימה יותר ממה שכתוב בהודעה החתומה עצמה, כדי לא ליפול במתקפת אדם בתווך.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>הכתובת שבה נחתמה ההודעה (למשל TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>נא להזין חתימת mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>אימות ההודעה כדי לוודא שנחתמה בכתובת mosVantrel שצוינה</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>איפוס כל שדות אימות ההודעה</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>הכתובת שהוזנה אינה תקינה.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>נא לבדוק את הכתובת ולנסות שוב.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>הכתובת שהוזנה אינה מפנה למפתח.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>שחרור נעילת הארנק בוטל.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>המפתח הפרטי של הכתובת שהוזנה אינו זמין.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>החתימה על ההודעה נכשלה.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>ההודעה נחתמה.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>לא ניתן לפענח את החתימה.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>נא לבדוק את החתימה ולנסות שוב.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>החתימה אינה תואמת לתקציר ההודעה.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>אימות ההודעה נכשל.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>ההודעה אומתה.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>פתוחה עד %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>פתוחה ל-%n בלוק</numerusform>
            <numerusform>פתוחה ל-%n בלוקים</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>בהתנגשות</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/לא מקוון</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/לא מאושרת</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, טרם שודרה בהצלחה</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, שודרה דרך %n צומת</numerusform>
            <numerusform>, שודרה דרך %n צמתים</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>נוצרה</translation>
    </message>
    <message>
        <source>From</source>
        <translation>מאת</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>To</source>
        <translation>אל</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>כתובת שלך</translation>
    </message>
    <message>
        <source>label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>זיכוי</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>תבשיל בעוד %n בלוק</numerusform>
            <numerusform>תבשיל בעוד %n בלוקים</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>לא התקבלה</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>חיוב</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>עמלת עסקה</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>סכום נטו</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>מזהה עסקה</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>מטבעות שנוצרו חייבים להבשיל %1 בלוקים לפני שניתן להוציא אותם. כשיצרת בלוק זה, הוא שודר לרשת כדי להתווסף לשרשרת הבלוקים. אם לא ייכנס לשרשרת, מצבו ישתנה ל&quot;לא התקבלה&quot; ולא ניתן יהיה להוציא אותו. זה עשוי לקרות מדי פעם אם צומת אחר יוצר בלוק בתוך שניות ספורות מהבלוק שלך.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>מידע ניפוי שגיאות</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>עסקה</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>קלטים</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>true</source>
        <translation>אמת</translation>
    </message>
    <message>
        <source>false</source>
        <translation>שקר</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n אישור</numerusform>
            <numerusform>%n אישורים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>פרטי העסקה</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>חלונית זו מציגה תיאור מפורט של העסקה</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>פתוחה עד %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>פתוחה ל-%n בלוק נוסף</numerusform>
            <numerusform>פתוחה ל-%n בלוקים נוספים</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>לא מאושרת</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>בהתנגשות</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>בלוק זה לא התקבל אצל אף צומת אחר וכנראה לא יתקבל!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>נוצרה אך לא התקבלה</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>נכרתה</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>נשלחה אל</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>התקבלה בכתובת</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>התקבלה מאת</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>תשלום לעצמך</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(לא זמין)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>מצב העסקה. יש לרחף מעל שדה זה כדי להציג את מספר האישורים.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>התאריך והשעה שבהם התקבלה העסקה.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>סוג העסקה.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>כתובת היעד של העסקה.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>הסכום שנוכה מהיתרה או נוסף אליה.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>מאושרת (%n אישור)</numerusform>
            <numerusform>מאושרת (%n אישורים)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>לא בשלה (%n אישור, תהיה זמינה אחרי %1)</numerusform>
            <numerusform>לא בשלה (%n אישורים, תהיה זמינה אחרי %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>בתהליך אישור (%n מתוך %1 אישורים מומלצים)</numerusform>
            <numerusform>בתהליך אישור (%n מתוך %1 אישורים מומלצים)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>החודש</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>החודש שעבר</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>השנה</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>טווח...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>התקבלה בכתובת</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>נשלחה אל</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>לעצמך</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>נכרתה</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>נא להזין כתובת או תווית לחיפוש</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>סכום מזערי</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>העתקת כתובת</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>העתקת תווית</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>העתקת סכום</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>העתקת מזהה עסקה</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>עריכת תווית</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>הצגת פרטי העסקה</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>ייצוא נתוני העסקאות</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>קובץ מופרד בפסיקים (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>מאושרת</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>שגיאה בייצוא</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>לא ניתן לכתוב לקובץ %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>טווח:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>נשלח...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>אזהרה: נא לוודא שהתאריך והשעה במחשב נכונים! אם השעון שגוי, mosVantrel לא יפעל כראוי.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>אזהרה: זוהתה הפרה של נקודת ביקורת מסונכרנת, אך היא דולגה!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>אזהרה: גרסה זו מיושנת, נדרש שדרוג!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>אזהרה: מקום פנוי מועט בדיסק!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>אזהרה: נמצאה נקודת ביקורת לא תקינה! ייתכן שהעסקאות המוצגות אינן נכונות! ייתכן שיש לשדרג או להודיע למפתחים.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>לא ניתן להיקשר אל %s במחשב זה. כנראה ש-mosVantrel כבר פועל.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>לא ניתן להיקשר אל %s במחשב זה (bind החזיר שגיאה %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>סורק מחדש...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>שגיאה: הארנק נעול, לא ניתן ליצור עסקה  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>שגיאה: נעילת הארנק שוחררה להטלה בלבד, לא ניתן ליצור עסקה.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>שגיאה: עסקה זו דורשת עמלה של %s לפחות בגלל הסכום, המורכבות או השימוש בכספים שהתקבלו לאחרונה  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>שגיאה: יצירת העסקה נכשלה  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>נשלח...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>שגיאה: העסקה נדחתה. מצב זה עשוי לקרות אם חלק מהמטבעות בארנק כבר הוצאו, למשל אם השתמשת בעותק של wallet.dat והמטבעות הוצאו בעותק אך לא סומנו כאן כמוצאים.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>סכום לא תקין</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>אין מספיק כסף</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>אזהרה: לא ניתן היה לכתוב מחדש את קובץ הארנק אחרי ההצפנה; ייתכן שעדיין יש בו מפתחות לא מוצפנים.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>אזהרה: לא ניתן היה לנקות את יומני מסד הנתונים אחרי ההצפנה; ייתכן שעדיין יש בהם מפתחות לא מוצפנים.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>כל גיבוי קודם של הארנק עדיין מכיל את מפתחותיו לא מוצפנים: יש ליצור גיבוי חדש ולהשמיד את הישנים.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>הודעת עזרה זו</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>ציון קובץ תצורה (ברירת מחדל: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>ציון קובץ pid (ברירת מחדל: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>ציון קובץ הארנק (בתוך תיקיית הנתונים)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>הגדרת גודל מטמון מסד הנתונים במגה-בתים (ברירת מחדל: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>הגדרת גודל יומן הדיסק של מסד הנתונים במגה-בתים (ברירת מחדל: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>ציון זמן קצוב לחיבור באלפיות שנייה (ברירת מחדל: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>התחברות דרך מתווך SOCKS</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>בחירת גרסת מתווך ה-SOCKS לשימוש (4-5, ברירת מחדל: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>שימוש במתווך כדי להגיע לשירותים נסתרים של Tor (ברירת מחדל: כמו -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>התרת חיפושי DNS עבור -addnode, -seednode וגם -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>האזנה לחיבורים על &lt;port&gt; (ברירת מחדל: 56740 או ברשת הבדיקה: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>שמירה על &lt;n&gt; חיבורים לעמיתים לכל היותר (ברירת מחדל: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>הוספת צומת להתחברות וניסיון לשמור על החיבור פתוח</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>התחברות לצמתים שצוינו בלבד</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>התחברות לצומת כדי לקבל כתובות עמיתים, ואז ניתוק</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>ציון הכתובת הציבורית שלך</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>התחברות רק לצמתים ברשת &lt;net&gt; (IPv4, IPv6 או Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>גילוי כתובת ה-IP שלך (ברירת מחדל: 1 בעת האזנה וללא -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>קבלת חיבורים מבחוץ (ברירת מחדל: 1 ללא -proxy או -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>היקשרות לכתובת הנתונה. עבור IPv6 יש להשתמש בכתיב [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>חיפוש עמיתים באמצעות בדיקת DNS (ברירת מחדל: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>הטלת המטבעות שלך כדי לתמוך ברשת ולקבל תגמול (ברירת מחדל: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>סנכרון הזמן עם צמתים אחרים. יש לבטל אם זמן המערכת מדויק, למשל בסנכרון עם NTP (ברירת מחדל: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>מדיניות סנכרון נקודות ביקורת (ברירת מחדל: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>סף לניתוק עמיתים המתנהגים שלא כראוי (ברירת מחדל: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>מספר השניות למניעת חיבור מחדש של עמיתים המתנהגים שלא כראוי (ברירת מחדל: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>מאגר קבלה מרבי לכל חיבור, &lt;n&gt;*1000 בתים (ברירת מחדל: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>מאגר שליחה מרבי לכל חיבור, &lt;n&gt;*1000 בתים (ברירת מחדל: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>ניתוק מסדי הנתונים של הבלוקים והכתובות. מאריך את זמן היציאה (ברירת מחדל: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>עמלה לכל KB שתתווסף לעסקאות שנשלחות</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>קבלת פקודות משורת הפקודה ומ-JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>שימוש ברשת הבדיקה</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>פלט מידע ניפוי שגיאות נוסף. כולל את כל אפשרויות -debug* האחרות</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>פלט מידע נוסף לניפוי שגיאות רשת</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>הוספת חותמת זמן בתחילת פלט ניפוי השגיאות</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>כיווץ הקובץ debug.log בהפעלת הלקוח (ברירת מחדל: 1 ללא -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>שליחת מידע מעקב/ניפוי שגיאות למסוף במקום לקובץ debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>שם משתמש לחיבורי JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>ססמה לחיבורי JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>התרת חיבורי JSON-RPC מכתובת ה-IP שצוינה</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>שליחת פקודות לצומת הפועל ב-&lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>הרצת פקודה כשהבלוק הטוב ביותר משתנה (%s בפקודה מוחלף בגיבוב הבלוק)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>הרצת פקודה כשעסקה בארנק משתנה (%s בפקודה מוחלף ב-TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>דרישת אישורים לעודף (ברירת מחדל: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>אכיפת שימוש באופרטורי PUSH קנוניים בתסריטי עסקאות (ברירת מחדל: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>הרצת פקודה כשמתקבלת התראה רלוונטית (%s בפקודה מוחלף בהודעה)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>שדרוג הארנק לתבנית העדכנית ביותר</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>הגדרת גודל מאגר המפתחות ל-&lt;n&gt; (ברירת מחדל: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>סריקה מחדש של שרשרת הבלוקים לאיתור עסקאות ארנק חסרות</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>ניסיון לשחזר מפתחות פרטיים מקובץ wallet.dat פגום</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>כמה בלוקים לבדוק בהפעלה (ברירת מחדל: 2500, 0 = הכול)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>מידת היסודיות של אימות הבלוקים (0-6, ברירת מחדל: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>ייבוא בלוקים מקובץ blk000?.dat חיצוני</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>הגדרת גודל בלוק מזערי בבתים (ברירת מחדל: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>הגדרת הגודל המרבי של עסקאות בעדיפות גבוהה/עמלה נמוכה בבתים (ברירת מחדל: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>שימוש ב-OpenSSL (https) לחיבורי JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>קובץ אישור השרת (ברירת מחדל: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>המפתח הפרטי של השרת (ברירת מחדל: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>צפנים מקובלים (ברירת מחדל: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>אפשרויות יצירת בלוקים:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>אפשרויות SSL: (הוראות להגדרת SSL נמצאות ב-Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>סכום לא תקין עבור -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>אזהרה: ערך -paytxfee גבוה מאוד! זוהי עמלת העסקה שתשלם כשתשלח עסקה.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>סכום לא תקין עבור -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>הארנק %s נמצא מחוץ לתיקיית הנתונים %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>לא ניתן לנעול את תיקיית הנתונים %s. כנראה ש-mosVantrel כבר פועל.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>פתחה לא תקינה עבור %s: &apos;%s&apos; (מותר 1 עד 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>בודק את שלמות מסד הנתונים...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>שגיאה באתחול סביבת מסד הנתונים %s! לשחזור, יש לגבות את התיקייה הזו ואז למחוק ממנה הכול מלבד wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>התבקשה גרסה לא ידועה של מתווך -socks: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>צוינה רשת לא ידועה באפשרות -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>כתובת -proxy לא תקינה: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>כתובת -tor לא תקינה: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>לא ניתן לפענח את כתובת -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>ההאזנה נכשלה בכל הפתחות. יש להשתמש באפשרות -listen=0 אם זה הרצוי.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>לא ניתן לפענח את כתובת -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>סכום לא תקין עבור -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>לא ניתן לחתום על נקודת הביקורת, checkpointkey שגוי?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>טוען את אינדקס הבלוקים...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>שגיאה בטעינת blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>מייבא קובץ נתונים של שרשרת הבלוקים.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>לא ניתן לפתוח את קובץ הבלוקים %s לייבוא</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>לא יובאו בלוקים מקובצי -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>מייבא קובץ נתוני אתחול של שרשרת הבלוקים.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>טוען כתובות...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>שגיאה: לא ניתן להפעיל את הצומת</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>הטעינה הושלמה</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>שגיאה בטעינת wallet.dat: הארנק פגום</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>אזהרה: שגיאה בקריאת wallet.dat! כל המפתחות נקראו כראוי, אך ייתכן שנתוני עסקאות או רשומות בפנקס הכתובות חסרים או שגויים.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>שגיאה בטעינת wallet.dat: הארנק דורש גרסה חדשה יותר של mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>היה צורך לכתוב מחדש את הארנק: יש להפעיל מחדש את mosVantrel כדי להשלים</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>שגיאה בטעינת wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>לא ניתן לשנמך את גרסת הארנק</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>לא ניתן לכתוב את כתובת ברירת המחדל</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>אזהרה: wallet.dat פגום, הנתונים חולצו! קובץ wallet.dat המקורי נשמר בשם wallet.{timestamp}.bak ב-%s; אם היתרה או העסקאות שגויות, יש לשחזר מגיבוי.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat פגום, החילוץ נכשל</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>טוען ארנק...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>יש להגדיר rpcpassword=&lt;password&gt; בקובץ התצורה:
%s
אם הקובץ אינו קיים, יש ליצור אותו עם הרשאות קריאה לבעלים בלבד.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>כדי להשתמש באפשרות %s</translation>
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
        <translation>%s, יש להגדיר rpcpassword בקובץ התצורה:
 %s
מומלץ להשתמש בססמה האקראית הבאה:
rpcuser=mosVantrelrpc
rpcpassword=%s
(אין צורך לזכור ססמה זו)
שם המשתמש והססמה אסור שיהיו זהים.
אם הקובץ אינו קיים, יש ליצור אותו עם הרשאות קריאה לבעלים בלבד.
מומלץ גם להגדיר alertnotify כדי לקבל הודעה על בעיות;
למשל: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>אירעה שגיאה בהגדרת פתחת ה-RPC %u להאזנה ב-IPv6, חוזר ל-IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>אירעה שגיאה בהגדרת פתחת ה-RPC %u להאזנה ב-IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>ציון תיקיית הנתונים (ברירת מחדל: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>חיפוש עמיתים באמצעות Internet Relay Chat (ברירת מחדל: 0 או ברשת הבדיקה: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>בעת יצירת עסקאות, התעלמות מקלטים בערך נמוך מזה (ברירת מחדל: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>האזנה לחיבורי JSON-RPC על &lt;port&gt; (ברירת מחדל: 22246 או ברשת הבדיקה: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>הגדרת גודל בלוק מרבי בבתים (ברירת מחדל: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>קובץ הבלוקים %s פגום: %s. שחזרו את תיקיית הנתונים מגיבוי, או הסירו את קובצי הבלוקים (blk0001.dat והבאים אחריו) יחד עם מסד הנתונים של אינדקס הבלוקים %s, כדי ששרשרת הבלוקים תורד מחדש.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>לא ניתן להשתמש במסד הנתונים של אינדקס הבלוקים %s: %s. שחזרו את תיקיית הנתונים מגיבוי, או הסירו את %s יחד עם קובצי הבלוקים (blk0001.dat והבאים אחריו), כדי ששרשרת הבלוקים תורד מחדש.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>בדיסק שמחזיק את תיקיית הנתונים %s נותר מעט מדי מקום: %llu ק״ב פנויים, ודרושים לפחות %llu ק״ב. יש לפנות מקום ולהפעיל את mosVantrel מחדש.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>ה־rpcpassword שניתן זהה ל־rpcuser, ודבר זה אינו מותר: יש לבחור סיסמה אחרת.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>אזהרה: %u ממפתחות הארנק פגומים ואינם יכולים לחתום; יש לשחזר את הארנק מגיבוי.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>קובץ הארנק %s הוא קישור אל %s, שאינו קיים. לא ייווצר ארנק חדש במקומו: יש לשחזר את מה שהקישור מצביע עליו, או להסיר את הקישור כדי להתחיל ארנק חדש.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>לא ניתן לקרוא ולכתוב את קובץ הארנק %s: %s</translation>
    </message>
</context>
</TS>
