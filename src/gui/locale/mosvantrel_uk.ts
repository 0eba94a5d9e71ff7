<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Про mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Версія &lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Розробники mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Це експериментальне програмне забезпечення.

Поширюється за ліцензією MIT, див. супровідний файл COPYING.

Цей продукт містить програмне забезпечення, розроблене OpenSSL Project для використання в OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Адресна книга</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Це ваші адреси mosVantrel для отримання платежів. Ви можете давати кожному відправникові окрему адресу, щоб знати, хто вам платить.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Двічі клацніть, щоб змінити адресу або мітку</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Створити нову адресу</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Нова адреса</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Копіювати вибрану адресу до системного буфера обміну</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Копіювати адресу</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Показати &amp;QR-код</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Підписати повідомлення, щоб довести, що ви володієте адресою mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Підписати повідомлення</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Перевірити повідомлення, щоб переконатися, що його підписано вказаною адресою mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>П&amp;еревірити повідомлення</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Видалити вибрану адресу зі списку</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Копіювати &amp;мітку</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагувати</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Експорт даних адресної книги</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Файл, розділений комами (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Не вдалося записати у файл %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без мітки)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Діалог введення пароля</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Новий пароль</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Повторіть новий пароль</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Не дає просто надіслати кошти, якщо обліковий запис системи зламано. Справжнього захисту не забезпечує.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Лише для стейкінгу</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Введіть новий пароль до гаманця.&lt;br/&gt;Використовуйте пароль із &lt;b&gt;10 або більше випадкових символів&lt;/b&gt; або з &lt;b&gt;восьми чи більше слів&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Зашифрувати гаманець</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Для цієї операції потрібен пароль гаманця, щоб його розблокувати.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Розблокувати гаманець</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Для цієї операції потрібен пароль гаманця, щоб його розшифрувати.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Розшифрувати гаманець</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Введіть старий і новий паролі до гаманця.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Підтвердіть шифрування гаманця</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Увага: якщо ви зашифруєте гаманець і втратите пароль, ви &lt;b&gt;ВТРАТИТЕ ВСІ СВОЇ МОНЕТИ&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Ви дійсно бажаєте зашифрувати гаманець?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>Не вдалося зашифрувати гаманець</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>Введені паролі не збігаються.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Гаманець зашифровано</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>mosVantrel зараз закриється, щоб завершити шифрування. Пам&apos;ятайте, що шифрування гаманця не може повністю захистити ваші монети від крадіжки шкідливими програмами, якими заражено ваш комп&apos;ютер.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>ВАЖЛИВО: усі попередні резервні копії файлу гаманця слід замінити новоствореним зашифрованим файлом гаманця. З міркувань безпеки попередні резервні копії незашифрованого файлу гаманця стануть непридатними, щойно ви почнете користуватися новим зашифрованим гаманцем.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>Не вдалося зашифрувати гаманець через внутрішню помилку. Ваш гаманець не зашифровано.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>Не вдалося розблокувати гаманець</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>Пароль для розшифрування гаманця введено неправильно.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>Не вдалося розшифрувати гаманець</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>Пароль гаманця успішно змінено.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Увага: увімкнено Caps Lock!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Оглядач блоків</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Портал&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Відео&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Форум&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Соцмережі&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Чат&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Оглядач&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Вебсайт&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Мікроблог&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Месенджер&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Дошка&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Блог&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Торгівля&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Оглядач блоків</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Перейти до блоку</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Висота блоку:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Хеш блоку:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Корінь Меркла:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce блоку:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits блоку:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Час блоку:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Складність блоку:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Декодувати транзакцію</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID транзакції:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Вихідна сума:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Комісії:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Виходи:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Входи:</translation>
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
        <translation>Гаманець</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Огляд</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Показати загальний огляд гаманця</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Надіслати</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Надіслати монети на адресу mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>От&amp;римати</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Показати список адрес для отримання платежів</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Транзакції</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Переглянути історію транзакцій</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>&amp;Адреси</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Редагувати список збережених адрес і міток</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Посилання</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Переглянути посилання</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Вийти з програми</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Про mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Показати інформацію про mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Про &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Показати інформацію про Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>П&amp;араметри...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Змінити параметри конфігурації mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Показати / сховати</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Зашифрувати гаманець...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Зашифрувати або розшифрувати гаманець</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Резервна копія гаманця...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Створити резервну копію гаманця в іншому місці</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>З&amp;мінити пароль...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Змінити пароль, яким зашифровано гаманець</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Розблокувати гаманець...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Розблокувати гаманець</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>За&amp;блокувати гаманець</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Заблокувати гаманець</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Підписати пов&amp;ідомлення...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>Пере&amp;вірити повідомлення...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Експортувати дані з поточної вкладки у файл</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>&amp;Консоль налагодження</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Відкрити консоль налагодження та діагностики</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Панель вкладок</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Клієнт mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[тестова мережа]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Обробка URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Не вдалося розібрати URI! Причиною може бути недійсна адреса mosVantrel або неправильні параметри URI.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Резервне копіювання гаманця</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Дані гаманця (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Помилка резервного копіювання</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Під час збереження даних гаманця в нове місце сталася помилка.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n активне з&apos;єднання з мережею mosVantrel</numerusform>
            <numerusform>%n активні з&apos;єднання з мережею mosVantrel</numerusform>
            <numerusform>%n активних з&apos;єднань з мережею mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       Синхронізація з мережею...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>залишився ~%n блок</numerusform>
            <numerusform>залишилося ~%n блоки</numerusform>
            <numerusform>залишилося ~%n блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>Завантажено %1 з %2 блоків історії транзакцій (виконано %3%).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>Завантажено блоків історії транзакцій: %1.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Наздоганяння...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Останній отриманий блок створено %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>Гаманець &lt;b&gt;зашифровано&lt;/b&gt;, зараз він &lt;b&gt;розблокований&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>Гаманець &lt;b&gt;зашифровано&lt;/b&gt;, зараз він &lt;b&gt;заблокований&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Стейкінг.&lt;br&gt;Ваша вага: %1&lt;br&gt;Вага мережі: %2&lt;br&gt;Очікуваний час до винагороди: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Стейкінг не відбувається: гаманець заблоковано</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Стейкінг не відбувається: гаманець не в мережі</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Стейкінг не відбувається: гаманець синхронізується</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Стейкінг не відбувається: у вас немає зрілих монет</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Стейкінг не відбувається</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Ця транзакція перевищує обмеження розміру. Ви все одно можете надіслати її за комісію %1, яку отримають вузли, що обробляють вашу транзакцію, і яка допомагає підтримувати мережу. Бажаєте сплатити комісію?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Підтвердіть комісію за транзакцію</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Надіслана транзакція</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Вхідна транзакція</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Дата: %1
Сума: %2
Тип: %3
Адреса: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Сталася критична помилка. mosVantrel більше не може безпечно працювати й буде закрито.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n секунду тому</numerusform>
            <numerusform>%n секунди тому</numerusform>
            <numerusform>%n секунд тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Сповіщення мережі</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Керування монетами</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Кількість:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Байтів:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Сума:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Пріоритет:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Комісія:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Малий вихід:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Після комісії:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Решта:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Вибрати/зняти все</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Підтверджено</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вага</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Пріоритет</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Копіювати мітку</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копіювати суму</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Копіювати ID транзакції</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Копіювати кількість</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Копіювати комісію</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Копіювати суму після комісії</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Копіювати байти</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Копіювати пріоритет</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Копіювати малий вихід</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Копіювати решту</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>найвищий</translation>
    </message>
    <message>
        <source>high</source>
        <translation>високий</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>вище середнього</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>середній</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>нижче середнього</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низький</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>найнижчий</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Ця мітка стає червоною, якщо розмір транзакції перевищує 10000 байтів.

 Це означає, що потрібна комісія щонайменше %1 за кБ.

 Може відрізнятися на +/- 1 байт на кожен вхід.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Транзакції з вищим пріоритетом мають більше шансів потрапити до блоку.

Ця мітка стає червоною, якщо пріоритет нижчий за «середній».

 Це означає, що потрібна комісія щонайменше %1 за кБ.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Ця мітка стає червоною, якщо будь-який отримувач отримує суму, меншу за %1.

 Це означає, що потрібна комісія щонайменше %2. 

 Суми, менші за 0,546 мінімальної комісії ретрансляції, показуються як ПИЛ (DUST).</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Ця мітка стає червоною, якщо решта менша за %1.

 Це означає, що потрібна комісія щонайменше %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без мітки)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(решта)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>решта з %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Редагувати адресу</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Мітка</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>Мітка, пов&apos;язана з цим записом адресної книги</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Адреса</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>Адреса, пов&apos;язана з цим записом адресної книги. Змінювати можна лише адреси для надсилання.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Нова адреса для отримання</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Нова адреса для надсилання</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Редагувати адресу для отримання</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Редагувати адресу для надсилання</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>Введена адреса «%1» не є дійсною адресою mosVantrel.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>Введена адреса «%1» уже є в адресній книзі.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Не вдалося розблокувати гаманець.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Не вдалося створити новий ключ.</translation>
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
        <translation>версія</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>параметри командного рядка</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Параметри інтерфейсу</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Встановити мову, наприклад «de_DE» (типово: мова системи)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запускати згорнутим</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Показувати заставку під час запуску (типово: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Основне</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Необов&apos;язкова комісія за кБ, яка допомагає швидше обробляти ваші транзакції. Більшість транзакцій мають розмір 1 кБ. Рекомендована комісія: 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Сплачувати &amp;комісію</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Зарезервована сума не бере участі в стейкінгу, тому її можна витратити будь-коли.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Автоматично запускати mosVantrel після входу в систему.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>За&amp;пускати mosVantrel під час входу в систему</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Від&apos;єднувати бази даних блоків і адрес під час завершення роботи. Тоді їх можна перемістити до іншого каталогу даних, але завершення роботи сповільнюється. Гаманець від&apos;єднується завжди.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>Від&apos;єднувати &amp;бази даних під час завершення</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Мережа</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Автоматично відкривати порт клієнта mosVantrel на маршрутизаторі. Працює лише тоді, коли маршрутизатор підтримує UPnP і цю функцію ввімкнено.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Відкрити порт через &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Підключатися до мережі mosVantrel через SOCKS-проксі (наприклад, під час підключення через Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Підключатися через SOCKS-проксі:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP проксі:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>IP-адреса проксі (наприклад, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>По&amp;рт:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Порт проксі (наприклад, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>Версія &amp;SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Версія SOCKS проксі (наприклад, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Вікно</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Після згортання вікна показувати лише значок у системному лотку.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>Згортати в &amp;лоток замість панелі завдань</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Згортати замість виходу з програми, коли вікно закривається. Якщо цей параметр увімкнено, програма закриється лише після вибору пункту «Вихід» у меню.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Згортати при зак&amp;ритті</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Ві&amp;дображення</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>Мова &amp;інтерфейсу:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>Тут можна вибрати мову інтерфейсу. Зміни набудуть чинності після перезапуску mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>Оди&amp;ниця відображення сум:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Виберіть типову одиницю, яка показуватиметься в інтерфейсі та під час надсилання монет.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Чи показувати адреси mosVantrel у списку транзакцій.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Показувати &amp;адреси у списку транзакцій</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Чи показувати функції керування монетами.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>default</source>
        <translation>типово</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Цей параметр набуде чинності після перезапуску mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>Вказана адреса проксі недійсна.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Показувати функції &amp;керування монетами</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>Показана інформація може бути застарілою. Ваш гаманець автоматично синхронізується з мережею mosVantrel після встановлення з&apos;єднання, але цей процес ще не завершено.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Усього:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>Ваш поточний загальний баланс</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Стейк:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>Сума монет у стейкінгу, яка ще не входить до поточного балансу</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Очікується:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Сума транзакцій, які ще не підтверджено і які ще не входять до поточного балансу</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>Ваш поточний доступний баланс</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Незрілі:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Видобутий баланс, який ще не дозрів</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Останні транзакції&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>не синхронізовано</translation>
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
        <translation>mosVantrel - Вікно налагодження</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Інформація</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>Ядро mosVantrel</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Назва клієнта</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Версія клієнта</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Версія OpenSSL</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Дата збирання</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Час запуску</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Кількість з&apos;єднань</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>У тестовій мережі</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Ланцюжок блоків</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Поточна кількість блоків</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Орієнтовна кількість блоків</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Час останнього блоку</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Журнал налагодження</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Відкрити файл журналу налагодження mosVantrel з поточного каталогу даних. Для великих файлів журналу це може тривати кілька секунд.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Параметри командного рядка</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Показати довідку mosVantrel-Qt зі списком можливих параметрів командного рядка mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показати</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Консоль</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Очистити консоль</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Ласкаво просимо до RPC-консолі mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Використовуйте стрілки вгору та вниз для перегляду історії, а &lt;b&gt;Ctrl-L&lt;/b&gt; для очищення екрана.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Введіть &lt;b&gt;help&lt;/b&gt;, щоб переглянути список доступних команд.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Помилка розбору: непарний символ &apos; або &quot;</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Надіслати монети</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Функції керування монетами</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Входи...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Вибрано автоматично</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Недостатньо коштів!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Кількість:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Байтів:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Сума:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Пріоритет:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>середній</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Комісія:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Малий вихід:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Після комісії:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Решта</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Повернути решту</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Власна адреса для решти</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Розділити на блоки</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Кількість блоків:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Розмір блоку:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Надіслати кільком отримувачам одночасно</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Додати &amp;отримувача</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Видалити всі поля транзакції</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Очистити &amp;все</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Баланс:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Підтвердити надсилання</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Надіслати</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Введіть адресу mosVantrel (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Кількість блоків</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Копіювати кількість</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копіювати суму</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Копіювати комісію</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Копіювати суму після комісії</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Копіювати байти</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Копіювати пріоритет</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Копіювати малий вихід</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Копіювати решту</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>Інструмент розділення на блоки не працює з кількома адресами. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>Інструмент розділення на блоки може створити щонайбільше %1 блоків такої суми. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; у %4 блоках по %5 на %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; на %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Підтвердіть надсилання монет</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Ви дійсно бажаєте надіслати %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Сума платежу має бути більшою за 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>Адреса отримувача недійсна, перевірте її ще раз.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Сума перевищує ваш баланс.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Разом із комісією за транзакцію %1 загальна сума перевищує ваш баланс.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Знайдено адресу, що повторюється: за одне надсилання на кожну адресу можна надіслати лише раз.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Помилка: не вдалося створити транзакцію.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Помилка: транзакцію відхилено. Це може статися, якщо деякі монети з вашого гаманця вже витрачено, наприклад якщо ви використовували копію wallet.dat і монети були витрачені в копії, але тут не позначені як витрачені.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Не можна одночасно використовувати власну адресу для решти та повернення решти. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>УВАГА: недійсна адреса mosVantrel</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(без мітки)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>УВАГА: невідома адреса для решти</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Кому:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Адреса, на яку надсилається платіж  (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Вибрати адресу з адресної книги</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Вставити адресу з буфера обміну</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Видалити цього отримувача</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Мітка:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Введіть мітку для цієї адреси, щоб додати її до адресної книги</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>С&amp;ума:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Введіть адресу mosVantrel (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Підписи - підписати / перевірити повідомлення</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Підписати повідомлення</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Ви можете підписувати повідомлення своїми адресами, щоб довести, що володієте ними. Не підписуйте нічого нечіткого: фішингові атаки можуть спробувати обманом змусити вас передати їм свою особу. Підписуйте лише повністю деталізовані твердження, з якими ви згодні.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Адреса, якою буде підписано повідомлення (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Введіть адресу mosVantrel (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Вибрати адресу з адресної книги</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Вставити адресу з буфера обміну</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Введіть тут повідомлення, яке бажаєте підписати</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Натисніть «Підписати повідомлення», щоб створити підпис</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Копіювати поточний підпис до системного буфера обміну</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Підписати повідомлення, щоб довести, що ви володієте цією адресою mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Скинути всі поля підписання повідомлення</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Очистити все</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>П&amp;еревірити повідомлення</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Щоб перевірити повідомлення, введіть нижче адресу підписувача, повідомлення (точно скопіюйте розриви рядків, пробіли, табуляції тощо) і підпис. Не вбачайте в підписі більше, ніж міститься в самому підписаному повідомленні, щоб вас не ошукали атакою «людина посередині».</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Адреса, якою підписано повідомлення (наприклад, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Введіть підпис mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Перевірити повідомлення, щоб переконатися, що його підписано вказаною адресою mosVantrel</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Скинути всі поля перевірки повідомлення</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>Введена адреса недійсна.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Перевірте адресу та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>Введена адреса не відповідає жодному ключу.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Розблокування гаманця скасовано.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>Закритий ключ для введеної адреси недоступний.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Не вдалося підписати повідомлення.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Повідомлення підписано.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Не вдалося декодувати підпис.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Перевірте підпис та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>Підпис не відповідає дайджесту повідомлення.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Не вдалося перевірити повідомлення.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Повідомлення перевірено.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Відкрита до %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Відкрита для %n блоку</numerusform>
            <numerusform>Відкрита для %n блоків</numerusform>
            <numerusform>Відкрита для %n блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>конфлікт</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/поза мережею</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/не підтверджено</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ще не розіслано</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, розіслано через %n вузол</numerusform>
            <numerusform>, розіслано через %n вузли</numerusform>
            <numerusform>, розіслано через %n вузлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Згенеровано</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>власна адреса</translation>
    </message>
    <message>
        <source>label</source>
        <translation>мітка</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Кредит</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>дозріє через %n блок</numerusform>
            <numerusform>дозріє через %n блоки</numerusform>
            <numerusform>дозріє через %n блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>не прийнято</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Дебет</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Комісія за транзакцію</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Чиста сума</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакції</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Згенеровані монети мають дозріти протягом %1 блоків, перш ніж їх можна буде витратити. Коли ви згенерували цей блок, його було розіслано в мережу для додавання до ланцюжка блоків. Якщо блок не потрапить до ланцюжка, його стан зміниться на «не прийнято» і витратити його буде неможливо. Таке іноді трапляється, якщо інший вузол згенерує блок за кілька секунд до або після вашого.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Налагоджувальна інформація</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Транзакція</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входи</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>true</source>
        <translation>так</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ні</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n підтвердження</numerusform>
            <numerusform>%n підтвердження</numerusform>
            <numerusform>%n підтверджень</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Подробиці транзакції</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Ця панель показує докладний опис транзакції</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Відкрита до %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Відкрита ще для %n блоку</numerusform>
            <numerusform>Відкрита ще для %n блоків</numerusform>
            <numerusform>Відкрита ще для %n блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Поза мережею</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Не підтверджено</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Конфлікт</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Цей блок не отримав жоден інший вузол, і його, ймовірно, не буде прийнято!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Згенеровано, але не прийнято</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Видобуто</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Надіслано на</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Отримано на</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Отримано від</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Платіж собі</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(н/д)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Стан транзакції. Наведіть курсор на це поле, щоб побачити кількість підтверджень.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Дата й час отримання транзакції.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Тип транзакції.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Адреса призначення транзакції.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Сума, знята з балансу або додана до нього.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Підтверджено (%n підтвердження)</numerusform>
            <numerusform>Підтверджено (%n підтвердження)</numerusform>
            <numerusform>Підтверджено (%n підтверджень)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Незріла (%n підтвердження, буде доступна після %1)</numerusform>
            <numerusform>Незріла (%n підтвердження, буде доступна після %1)</numerusform>
            <numerusform>Незріла (%n підтверджень, буде доступна після %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>Підтверджується (%n з %1 рекомендованих підтверджень)</numerusform>
            <numerusform>Підтверджується (%n з %1 рекомендованих підтверджень)</numerusform>
            <numerusform>Підтверджується (%n з %1 рекомендованих підтверджень)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Цього тижня</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Цього місяця</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Минулого місяця</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Цього року</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Проміжок...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Отримано на</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Надіслано на</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Собі</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Видобуто</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Введіть адресу або мітку для пошуку</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Мін. сума</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Копіювати мітку</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Копіювати суму</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Копіювати ID транзакції</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Змінити мітку</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Показати подробиці транзакції</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Експорт даних транзакцій</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Файл, розділений комами (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Підтверджено</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Не вдалося записати у файл %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Проміжок:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Надсилання...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Увага: перевірте правильність дати й часу на комп&apos;ютері! Якщо годинник іде неправильно, mosVantrel не працюватиме належним чином.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>УВАГА: виявлено порушення синхронізованої контрольної точки, але його пропущено!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Увага: ця версія застаріла, потрібне оновлення!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Увага: на диску мало місця!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>УВАГА: знайдено недійсну контрольну точку! Показані транзакції можуть бути неправильними! Можливо, потрібно оновитися або повідомити розробників.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Не вдалося прив&apos;язатися до %s на цьому комп&apos;ютері. Можливо, mosVantrel уже запущено.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Не вдалося прив&apos;язатися до %s на цьому комп&apos;ютері (bind повернув помилку %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Повторне сканування...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Помилка: гаманець заблоковано, не вдається створити транзакцію  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Помилка: гаманець розблоковано лише для стейкінгу, не вдається створити транзакцію.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Помилка: через суму, складність або використання нещодавно отриманих коштів ця транзакція потребує комісії щонайменше %s  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Помилка: не вдалося створити транзакцію  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Надсилання...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Помилка: транзакцію відхилено. Це може статися, якщо деякі монети з вашого гаманця вже витрачено, наприклад якщо ви використовували копію wallet.dat і монети були витрачені в копії, але тут не позначені як витрачені.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Недійсна сума</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостатньо коштів</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Увага: не вдалося перезаписати файл гаманця після шифрування; у ньому ще можуть бути незашифровані ключі.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Увага: не вдалося очистити журнали бази даних після шифрування; у них ще можуть бути незашифровані ключі.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>У будь-якій попередній резервній копії гаманця ключі залишаються незашифрованими: створіть нову резервну копію, а старі знищте.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ця довідка</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Вказати файл конфігурації (типово: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Вказати pid-файл (типово: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Вказати файл гаманця (у каталозі даних)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Встановити розмір кешу бази даних у мегабайтах (типово: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Встановити розмір журналу бази даних на диску в мегабайтах (типово: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Вказати час очікування з&apos;єднання в мілісекундах (типово: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Підключатися через socks-проксі</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Вибрати версію socks-проксі (4-5, типово: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Використовувати проксі для доступу до прихованих сервісів tor (типово: як у -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Дозволити DNS-запити для -addnode, -seednode і -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Приймати з&apos;єднання на &lt;port&gt; (типово: 56740, у тестовій мережі: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Підтримувати не більше &lt;n&gt; з&apos;єднань з вузлами (типово: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Додати вузол для підключення та намагатися підтримувати з&apos;єднання</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Підключатися лише до вказаних вузлів</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Підключитися до вузла, щоб отримати адреси інших вузлів, і від&apos;єднатися</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Вказати власну публічну адресу</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Підключатися лише до вузлів у мережі &lt;net&gt; (IPv4, IPv6 або Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Визначати власну IP-адресу (типово: 1, якщо приймаються з&apos;єднання і немає -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Приймати з&apos;єднання ззовні (типово: 1, якщо немає -proxy або -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Прив&apos;язатися до вказаної адреси. Для IPv6 використовуйте запис [host]:port</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Шукати вузли за допомогою DNS-запитів (типово: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Ставити монети в стейкінг, щоб підтримувати мережу й отримувати винагороду (типово: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Синхронізувати час з іншими вузлами. Вимкніть, якщо час у системі точний, наприклад синхронізується через NTP (типово: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Політика синхронізації контрольних точок (типово: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Поріг для від&apos;єднання вузлів, що порушують правила (типово: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Кількість секунд, протягом яких вузлам, що порушують правила, не дозволено перепідключатися (типово: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Максимальний буфер отримання на з&apos;єднання, &lt;n&gt;*1000 байтів (типово: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Максимальний буфер надсилання на з&apos;єднання, &lt;n&gt;*1000 байтів (типово: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Від&apos;єднати бази даних блоків і адрес. Збільшує час завершення роботи (типово: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Комісія за КБ, що додається до ваших транзакцій</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Приймати команди з командного рядка та JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Використовувати тестову мережу</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Виводити додаткову налагоджувальну інформацію. Вмикає всі інші параметри -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Виводити додаткову налагоджувальну інформацію про мережу</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Додавати позначку часу до налагоджувального виводу</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Стискати файл debug.log під час запуску клієнта (типово: 1, якщо немає -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Надсилати трасувальну/налагоджувальну інформацію до консолі замість файлу debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Ім&apos;я користувача для з&apos;єднань JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Пароль для з&apos;єднань JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Дозволити з&apos;єднання JSON-RPC із вказаної IP-адреси</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Надсилати команди вузлу, запущеному на &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Виконати команду, коли змінюється найкращий блок (%s у cmd замінюється хешем блоку)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Виконати команду, коли змінюється транзакція гаманця (%s у cmd замінюється на TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Вимагати підтверджень для решти (типово: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Вимагати, щоб скрипти транзакцій використовували канонічні оператори PUSH (типово: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Виконати команду, коли отримано відповідне сповіщення (%s у cmd замінюється повідомленням)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Оновити гаманець до найновішого формату</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Встановити розмір пулу ключів &lt;n&gt; (типово: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Повторно сканувати ланцюжок блоків на наявність пропущених транзакцій гаманця</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Спробувати відновити закриті ключі з пошкодженого wallet.dat</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Скільки блоків перевіряти під час запуску (типово: 2500, 0 = усі)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Наскільки ретельною є перевірка блоків (0-6, типово: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Імпортує блоки із зовнішнього файлу blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Встановити мінімальний розмір блоку в байтах (типово: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Встановити максимальний розмір високопріоритетних/низькокомісійних транзакцій у байтах (типово: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Використовувати OpenSSL (https) для з&apos;єднань JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Файл сертифіката сервера (типово: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Закритий ключ сервера (типово: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Допустимі шифри (типово: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Параметри створення блоків:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Параметри SSL: (інструкції з налаштування SSL див. у Caldrix Wiki)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Недійсна сума для -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Увага: для -paytxfee встановлено дуже велике значення! Це комісія, яку ви сплачуватимете за кожну надіслану транзакцію.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Недійсна сума для -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Гаманець %s розташований поза каталогом даних %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Не вдалося заблокувати каталог даних %s. Можливо, mosVantrel уже запущено.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Недійсний порт для %s: &apos;%s&apos; (дозволено від 1 до 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Перевірка цілісності бази даних...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Помилка ініціалізації середовища бази даних %s! Для відновлення ЗРОБІТЬ РЕЗЕРВНУ КОПІЮ ЦЬОГО КАТАЛОГУ, а потім видаліть із нього все, крім wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Запитано невідому версію -socks проксі: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>У -onlynet вказано невідому мережу: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Недійсна адреса -proxy: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Недійсна адреса -tor: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Не вдалося розпізнати адресу -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Не вдалося почати приймати з&apos;єднання на жодному порту. Використовуйте -listen=0, якщо вам це потрібно.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Не вдалося розпізнати адресу -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Недійсна сума для -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Не вдалося підписати контрольну точку, неправильний checkpointkey?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Завантаження індексу блоків...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Помилка завантаження blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Імпорт файлу даних ланцюжка блоків.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Не вдалося відкрити файл блоків %s для імпорту</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>З файлів -loadblock не імпортовано жодного блоку</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Імпорт початкового файлу даних ланцюжка блоків.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Завантаження адрес...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Помилка: не вдалося запустити вузол</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Завантаження завершено</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Помилка завантаження wallet.dat: гаманець пошкоджено</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Увага: помилка читання wallet.dat! Усі ключі прочитано правильно, але дані транзакцій або записи адресної книги можуть бути відсутні чи неправильні.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Помилка завантаження wallet.dat: гаманець потребує новішої версії mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>Гаманець потрібно було перезаписати: перезапустіть mosVantrel, щоб завершити</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Помилка завантаження wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Не вдалося понизити версію гаманця</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Не вдалося записати типову адресу</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Увага: wallet.dat пошкоджено, дані врятовано! Оригінальний wallet.dat збережено як wallet.{timestamp}.bak у %s; якщо ваш баланс або транзакції неправильні, відновіть їх із резервної копії.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat пошкоджено, врятувати не вдалося</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Завантаження гаманця...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Ви повинні встановити rpcpassword=&lt;password&gt; у файлі конфігурації:
%s
Якщо файл не існує, створіть його з правами на читання лише для власника.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Щоб використовувати параметр %s</translation>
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
        <translation>%s, ви повинні встановити rpcpassword у файлі конфігурації:
 %s
Рекомендуємо використати такий випадковий пароль:
rpcuser=mosVantrelrpc
rpcpassword=%s
(запам&apos;ятовувати цей пароль не потрібно)
Ім&apos;я користувача та пароль НЕ ПОВИННІ збігатися.
Якщо файл не існує, створіть його з правами на читання лише для власника.
Також рекомендуємо встановити alertnotify, щоб отримувати сповіщення про проблеми;
наприклад: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Під час налаштування RPC-порту %u для прийому з&apos;єднань через IPv6 сталася помилка, використовується IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Під час налаштування RPC-порту %u для прийому з&apos;єднань через IPv4 сталася помилка: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Вказати каталог даних (типово: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Шукати вузли через Internet Relay Chat (типово: 0, у тестовій мережі: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Під час створення транзакцій ігнорувати входи зі значенням, меншим за це (типово: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Приймати з&apos;єднання JSON-RPC на &lt;port&gt; (типово: 22246, у тестовій мережі: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Встановити максимальний розмір блоку в байтах (типово: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>Файл блоків %s пошкоджено: %s. Відновіть каталог даних із резервної копії або вилучіть файли блоків (blk0001.dat і наступні) разом із базою даних індексу блоків %s, щоб ланцюжок блоків було завантажено заново.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>Базу даних індексу блоків %s неможливо використати: %s. Відновіть каталог даних із резервної копії або вилучіть %s разом із файлами блоків (blk0001.dat і наступні), щоб ланцюжок блоків було завантажено заново.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>На диску з каталогом даних %s залишилося замало місця: вільно %llu КБ, потрібно щонайменше %llu КБ. Звільніть місце й запустіть mosVantrel знову.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>Указаний rpcpassword збігається з rpcuser, що не дозволено: виберіть інший.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Увага: пошкоджено ключів гаманця: %u, ними не можна підписувати; відновіть гаманець із резервної копії.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>Файл гаманця %s є посиланням на %s, але такого файлу немає. Новий гаманець на його місці не створюється: відновіть те, на що вказує посилання, або вилучіть посилання, щоб почати новий гаманець.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Не вдалося читати й записувати файл гаманця %s: %s</translation>
    </message>
</context>
</TS>
