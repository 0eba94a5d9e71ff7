<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>mosVantrel 정보</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; 버전&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 mosVantrel 개발자</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
이 소프트웨어는 실험용입니다.

MIT 소프트웨어 라이선스에 따라 배포됩니다. 함께 제공되는 COPYING 파일을 참조하십시오.

이 제품에는 OpenSSL Toolkit에서 사용하기 위해 OpenSSL Project에서 개발한 소프트웨어가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>주소록</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>지불을 받기 위한 mosVantrel 주소입니다. 누가 지불했는지 추적할 수 있도록 보내는 사람마다 다른 주소를 알려 주는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>더블 클릭하여 주소 또는 라벨을 편집합니다</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>새 주소를 만듭니다</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>새 주소(&amp;N)</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>현재 선택한 주소를 시스템 클립보드에 복사합니다</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>주소 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>QR 코드 표시(&amp;Q)</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>mosVantrel 주소를 소유하고 있음을 증명하기 위해 메시지에 서명합니다</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>메시지 서명(&amp;M)</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>메시지가 지정된 mosVantrel 주소로 서명되었는지 확인하기 위해 메시지를 검증합니다</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>메시지 검증(&amp;V)</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>현재 선택한 주소를 목록에서 삭제합니다</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>라벨 복사(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>주소록 데이터 내보내기</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>쉼표로 구분된 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>%1 파일에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(라벨 없음)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>암호 대화 상자</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>새 암호</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>새 암호 확인</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>운영 체제 계정이 침해되었을 때 간단한 송금을 막는 용도입니다. 실질적인 보안을 제공하지는 않습니다.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>스테이킹 전용</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>지갑의 새 암호를 입력하십시오.&lt;br/&gt;&lt;b&gt;무작위 문자 10자 이상&lt;/b&gt; 또는 &lt;b&gt;단어 8개 이상&lt;/b&gt;으로 된 암호를 사용하십시오.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>지갑 암호화</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>이 작업을 수행하려면 지갑 잠금을 해제할 지갑 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>지갑 잠금 해제</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>이 작업을 수행하려면 지갑을 복호화할 지갑 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>지갑 복호화</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>지갑의 기존 암호와 새 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>지갑 암호화 확인</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>경고: 지갑을 암호화한 후 암호를 잃어버리면 &lt;b&gt;모든 코인을 잃게 됩니다&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>지갑을 암호화하시겠습니까?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>지갑 암호화 실패</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>입력한 암호가 서로 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>지갑 암호화 완료</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>암호화 과정을 마치기 위해 mosVantrel이 지금 종료됩니다. 지갑을 암호화해도 컴퓨터를 감염시킨 악성 소프트웨어에 의한 코인 도난을 완전히 막을 수는 없다는 점에 유의하십시오.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>중요: 이전에 만든 지갑 파일 백업은 모두 새로 생성된 암호화된 지갑 파일로 교체해야 합니다. 보안상의 이유로, 새로운 암호화된 지갑을 사용하기 시작하면 암호화되지 않은 지갑 파일의 이전 백업은 쓸모없게 됩니다.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>내부 오류로 인해 지갑 암호화에 실패했습니다. 지갑이 암호화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>지갑 잠금 해제 실패</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>지갑 복호화를 위해 입력한 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>지갑 복호화 실패</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>지갑 암호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>경고: Caps Lock 키가 켜져 있습니다!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>블록 브라우저</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Portal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/portal&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;포털&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;img src=&quot;:/images/res/images/links/videos.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Videos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;동영상&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;img src=&quot;:/images/res/images/links/forum.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Forum&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/forum&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;포럼&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;img src=&quot;:/images/res/images/links/social.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Social&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;소셜&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;채팅&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;탐색기&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;웹사이트&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/microblog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Microblog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/microblog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;마이크로블로그&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;img src=&quot;:/images/res/images/links/messenger.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Messenger&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;메신저&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;게시판&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;img src=&quot;:/images/res/images/links/blog.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Blog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/blog&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;블로그&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;img src=&quot;:/images/res/images/links/portal.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Trade&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;거래소&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>블록 탐색기</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>블록으로 이동</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>블록 높이:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>블록 해시:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>블록 머클 루트:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>블록 nNonce:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>블록 nBits:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>블록 타임스탬프:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>블록 난이도:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>거래 디코딩</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>거래 ID:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>출력 합계:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>수수료:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>출력:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>입력:</translation>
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
        <translation>지갑</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>개요(&amp;O)</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>지갑의 전체 개요를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>보내기(&amp;S)</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>mosVantrel 주소로 코인을 보냅니다</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>받기(&amp;R)</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>지불을 받기 위한 주소 목록을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>거래 내역(&amp;T)</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>거래 내역을 살펴봅니다</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>주소록(&amp;A)</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>저장된 주소와 라벨 목록을 편집합니다</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>링크(&amp;L)</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>링크 둘러보기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>프로그램을 종료합니다</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>mosVantrel 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>mosVantrel에 대한 정보를 표시합니다</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt 정보(&amp;Q)</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Qt에 대한 정보를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>mosVantrel의 설정 옵션을 변경합니다</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>보이기 / 숨기기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>지갑 암호화(&amp;E)...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>지갑을 암호화하거나 복호화합니다</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>지갑 백업(&amp;B)...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>지갑을 다른 위치에 백업합니다</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>암호 변경(&amp;C)...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>지갑 암호화에 사용하는 암호를 변경합니다</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>지갑 잠금 해제(&amp;U)...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>지갑 잠금 해제</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>지갑 잠금(&amp;L)</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>지갑 잠금</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>메시지 서명(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>메시지 검증(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>현재 탭의 데이터를 파일로 내보냅니다</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>디버그 콘솔(&amp;D)</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>디버깅 및 진단 콘솔을 엽니다</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>탭 도구 모음</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>mosVantrel 클라이언트</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[테스트넷]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>URI 처리</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>URI를 해석할 수 없습니다! 잘못된 mosVantrel 주소나 형식이 잘못된 URI 매개변수 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>지갑 백업</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>지갑 데이터 (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>백업 실패</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>지갑 데이터를 새 위치에 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>mosVantrel 네트워크에 %n개 연결됨</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       네트워크와 동기화 중...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>약 %n개 블록 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>거래 내역 블록 %2개 중 %1개를 다운로드했습니다(%3% 완료).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>거래 내역 블록 %1개를 다운로드했습니다.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>따라잡는 중...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>마지막으로 받은 블록은 %1에 생성되었습니다.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>지갑이 &lt;b&gt;암호화&lt;/b&gt;되어 있으며 현재 &lt;b&gt;잠금 해제&lt;/b&gt; 상태입니다</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>지갑이 &lt;b&gt;암호화&lt;/b&gt;되어 있으며 현재 &lt;b&gt;잠금&lt;/b&gt; 상태입니다</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>스테이킹 중입니다.&lt;br&gt;내 가중치: %1&lt;br&gt;네트워크 가중치: %2&lt;br&gt;예상 보상 획득 시간: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>지갑이 잠겨 있어 스테이킹하지 않습니다</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>지갑이 오프라인 상태여서 스테이킹하지 않습니다</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>지갑이 동기화 중이어서 스테이킹하지 않습니다</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>성숙한 코인이 없어 스테이킹하지 않습니다</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>스테이킹하지 않음</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>이 거래는 크기 제한을 초과합니다. %1의 수수료를 내면 보낼 수 있으며, 이 수수료는 거래를 처리하는 노드에 지급되어 네트워크 유지에 도움이 됩니다. 수수료를 지불하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>거래 수수료 확인</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>보낸 거래</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>받은 거래</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>날짜: %1
금액: %2
유형: %3
주소: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>치명적인 오류가 발생했습니다. mosVantrel을 더 이상 안전하게 실행할 수 없으므로 종료합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>네트워크 경고</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>코인 컨트롤</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>수량:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>바이트:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>금액:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>수수료:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>소액 출력:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>수수료 차감 후:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>잔돈:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>전체 선택/해제</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>트리 모드</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>목록 모드</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>확인 수</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>가중치</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>라벨 복사</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>금액 복사</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>거래 ID 복사</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>수량 복사</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>수수료 복사</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>수수료 차감 후 금액 복사</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>바이트 복사</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>우선순위 복사</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>소액 출력 복사</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>잔돈 복사</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>가장 높음</translation>
    </message>
    <message>
        <source>high</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>중상</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>중하</translation>
    </message>
    <message>
        <source>low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>가장 낮음</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>거래 크기가 10000바이트를 넘으면 이 라벨이 빨간색으로 바뀝니다.

 이 경우 kb당 최소 %1의 수수료가 필요합니다.

 입력당 +/- 1바이트의 차이가 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>우선순위가 높은 거래일수록 블록에 포함될 가능성이 큽니다.

우선순위가 &quot;보통&quot;보다 낮으면 이 라벨이 빨간색으로 바뀝니다.

 이 경우 kb당 최소 %1의 수수료가 필요합니다.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>받는 사람 중 누구라도 %1보다 적은 금액을 받으면 이 라벨이 빨간색으로 바뀝니다.

 이 경우 최소 %2의 수수료가 필요합니다. 

 최소 중계 수수료의 0.546배 미만인 금액은 더스트(DUST)로 표시됩니다.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>잔돈이 %1보다 적으면 이 라벨이 빨간색으로 바뀝니다.

 이 경우 최소 %2의 수수료가 필요합니다.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(라벨 없음)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(잔돈)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>%1의 잔돈 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>주소 편집</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>라벨(&amp;L)</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>이 주소록 항목에 연결된 라벨</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>주소(&amp;A)</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>이 주소록 항목에 연결된 주소입니다. 보내는 주소에 대해서만 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>새 받는 주소</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>새 보내는 주소</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>받는 주소 편집</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>보내는 주소 편집</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>입력한 주소 &quot;%1&quot;은(는) 올바른 mosVantrel 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>입력한 주소 &quot;%1&quot;은(는) 이미 주소록에 있습니다.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>지갑 잠금을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>새 키를 생성하지 못했습니다.</translation>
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
        <translation>버전</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>명령줄 옵션</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>UI 옵션</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>언어를 설정합니다. 예: &quot;de_DE&quot; (기본값: 시스템 로캘)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>최소화된 상태로 시작</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>시작할 때 시작 화면 표시 (기본값: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>기본(&amp;M)</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>거래가 빠르게 처리되도록 돕는 kB당 선택적 거래 수수료입니다. 대부분의 거래는 1 kB입니다. 권장 수수료는 5.00입니다.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>거래 수수료 지불(&amp;F)</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>예약 금액은 스테이킹에 참여하지 않으므로 언제든지 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>시스템에 로그인한 후 mosVantrel을 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>시스템 로그인 시 mosVantrel 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>종료할 때 블록 및 주소 데이터베이스를 분리합니다. 데이터베이스를 다른 데이터 디렉터리로 옮길 수 있게 되지만 종료 속도가 느려집니다. 지갑은 항상 분리됩니다.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>종료 시 데이터베이스 분리(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>네트워크(&amp;N)</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>라우터에서 mosVantrel 클라이언트 포트를 자동으로 엽니다. 라우터가 UPnP를 지원하고 UPnP가 활성화되어 있을 때만 작동합니다.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>UPnP로 포트 매핑(&amp;U)</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>SOCKS 프록시를 통해 mosVantrel 네트워크에 연결합니다(예: Tor를 통해 연결할 때).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>SOCKS 프록시로 연결(&amp;C):</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>프록시 IP(&amp;I):</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>프록시의 IP 주소 (예: 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>포트(&amp;P):</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>프록시의 포트 (예: 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>SOCKS 버전(&amp;V):</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>프록시의 SOCKS 버전 (예: 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>창을 최소화하면 트레이 아이콘만 표시합니다.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>작업 표시줄 대신 트레이로 최소화(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>창을 닫을 때 프로그램을 종료하지 않고 최소화합니다. 이 옵션을 사용하면 메뉴에서 종료를 선택해야만 프로그램이 종료됩니다.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>닫을 때 최소화(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>표시(&amp;D)</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>사용자 인터페이스 언어(&amp;L):</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>여기에서 사용자 인터페이스 언어를 설정할 수 있습니다. 이 설정은 mosVantrel을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>금액 표시 단위(&amp;U):</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>인터페이스와 코인을 보낼 때 기본으로 표시할 세부 단위를 선택합니다.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>거래 목록에 mosVantrel 주소를 표시할지 여부입니다.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>거래 목록에 주소 표시(&amp;D)</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>코인 컨트롤 기능을 표시할지 여부입니다.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>이 설정은 mosVantrel을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>입력한 프록시 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>코인 컨트롤 기능 표시(&amp;F)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>표시된 정보가 최신이 아닐 수 있습니다. 연결이 이루어지면 지갑이 mosVantrel 네트워크와 자동으로 동기화되지만, 아직 이 과정이 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;합계:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>현재 총 잔액</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:600;&quot;&gt;0 KUVAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>스테이크:</translation>
    </message>
    <message>
        <source>Total of coins that was staked, and do not yet count toward the current balance</source>
        <translation>스테이킹되어 아직 현재 잔액에 포함되지 않은 코인 합계</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>대기 중:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>아직 확인되지 않아 현재 잔액에 포함되지 않은 거래 합계</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>사용 가능:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>현재 사용 가능한 잔액</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>미성숙:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>아직 성숙하지 않은 채굴 잔액</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;최근 거래&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>동기화되지 않음</translation>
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
        <translation>mosVantrel - 디버그 창</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>정보(&amp;I)</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel 코어</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>클라이언트 이름</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>클라이언트 버전</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>사용 중인 OpenSSL 버전</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>빌드 날짜</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>연결 수</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>테스트넷 사용</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>블록체인</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>현재 블록 수</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>예상 전체 블록 수</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>마지막 블록 시간</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>디버그 로그 파일</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>현재 데이터 디렉터리에서 mosVantrel 디버그 로그 파일을 엽니다. 로그 파일이 크면 몇 초 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>명령줄 옵션</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>mosVantrel-Qt 도움말 메시지를 표시하여 사용 가능한 mosVantrel 명령줄 옵션 목록을 확인합니다.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>콘솔(&amp;C)</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>콘솔 지우기</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>mosVantrel RPC 콘솔에 오신 것을 환영합니다.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>위쪽 및 아래쪽 화살표로 기록을 탐색하고, &lt;b&gt;Ctrl-L&lt;/b&gt;로 화면을 지웁니다.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>사용 가능한 명령의 개요를 보려면 &lt;b&gt;help&lt;/b&gt;를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>구문 분석 오류: &apos; 또는 &quot;의 짝이 맞지 않습니다</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>코인 보내기</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>코인 컨트롤 기능</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>입력...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>자동 선택됨</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>잔액이 부족합니다!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>수량:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>바이트:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>금액:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>수수료:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>소액 출력:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>수수료 차감 후:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>잔돈</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>잔돈 돌려받기</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>사용자 지정 잔돈 주소</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>블록 분할</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>만들 블록 수:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>블록 크기:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>여러 받는 사람에게 한 번에 보냅니다</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>받는 사람 추가(&amp;R)</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>모든 거래 필드를 제거합니다</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>모두 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>잔액:</translation>
    </message>
    <message>
        <source>123.456 KUVAR</source>
        <translation>123.456 KUVAR</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>보내기 작업을 확인합니다</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel 주소를 입력하십시오 (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>만들 블록 수</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>수량 복사</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>금액 복사</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>수수료 복사</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>수수료 차감 후 금액 복사</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>바이트 복사</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>우선순위 복사</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>소액 출력 복사</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>잔돈 복사</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>블록 분할 도구는 여러 주소에 사용할 수 없습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>블록 분할 도구로는 이 금액의 블록을 최대 %1개까지만 만들 수 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) %5씩 %4개 블록으로 나누어 %2 (%3)에게 보내시겠습니까?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) %2 (%3)에게</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>코인 보내기 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>%1을(를) 보내시겠습니까?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>지불할 금액은 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>받는 사람 주소가 올바르지 않습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>금액이 잔액을 초과합니다.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>%1의 거래 수수료를 포함하면 합계가 잔액을 초과합니다.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>중복된 주소가 있습니다. 한 번의 보내기 작업에서 각 주소로는 한 번만 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>오류: 거래를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>오류: 거래가 거부되었습니다. 지갑의 일부 코인이 이미 사용된 경우에 발생할 수 있습니다. 예를 들어 wallet.dat의 사본을 사용했는데 사본에서는 코인이 사용되었지만 여기에서는 사용된 것으로 표시되지 않은 경우입니다.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>사용자 지정 잔돈 주소와 잔돈 돌려받기를 동시에 사용할 수 없습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>경고: 잘못된 mosVantrel 주소</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(라벨 없음)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>경고: 알 수 없는 잔돈 주소</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>받는 사람(&amp;T):</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>지불을 보낼 주소  (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>주소록에서 주소 선택</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>클립보드에서 주소 붙여넣기</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>이 받는 사람 제거</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>라벨(&amp;L):</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>이 주소의 라벨을 입력하면 주소록에 추가됩니다</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>금액(&amp;M):</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel 주소를 입력하십시오 (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>서명 - 메시지 서명 / 검증</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>메시지 서명(&amp;S)</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>주소로 메시지에 서명하여 해당 주소를 소유하고 있음을 증명할 수 있습니다. 피싱 공격이 사용자를 속여 신원을 넘기도록 서명하게 만들 수 있으므로, 모호한 내용에는 서명하지 않도록 주의하십시오. 동의하는 내용이 자세히 적힌 문장에만 서명하십시오.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>메시지에 서명할 주소 (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>mosVantrel 주소를 입력하십시오 (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>주소록에서 주소 선택</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>클립보드에서 주소 붙여넣기</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>서명할 메시지를 여기에 입력하십시오</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>서명을 생성하려면 &quot;메시지 서명&quot;을 클릭하십시오</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>현재 서명을 시스템 클립보드에 복사합니다</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>이 mosVantrel 주소를 소유하고 있음을 증명하기 위해 메시지에 서명합니다</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>메시지 서명 필드를 모두 초기화합니다</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>모두 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>메시지 검증(&amp;V)</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>메시지를 검증하려면 아래에 서명한 주소, 메시지(줄 바꿈, 공백, 탭 등을 정확히 복사하십시오), 서명을 입력하십시오. 중간자 공격에 속지 않도록, 서명된 메시지 자체에 담긴 것 이상의 의미를 서명에서 읽어 내지 않도록 주의하십시오.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>메시지에 서명한 주소 (예: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>mosVantrel 서명을 입력하십시오</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>메시지가 지정된 mosVantrel 주소로 서명되었는지 확인하기 위해 메시지를 검증합니다</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>메시지 검증 필드를 모두 초기화합니다</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>입력한 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>주소를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>입력한 주소에 해당하는 키가 없습니다.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>지갑 잠금 해제가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>입력한 주소의 개인 키를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>메시지 서명에 실패했습니다.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>메시지에 서명했습니다.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>서명을 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>서명을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>서명이 메시지 다이제스트와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>메시지 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>메시지가 검증되었습니다.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>%1까지 미확정</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>%n개 블록 동안 미확정</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/오프라인</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/미확인</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, 아직 전파되지 않음</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, %n개 노드를 통해 전파됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>생성됨</translation>
    </message>
    <message>
        <source>From</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>To</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>내 주소</translation>
    </message>
    <message>
        <source>label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>입금</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>%n개 블록 후 성숙</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>승인되지 않음</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>출금</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>거래 수수료</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>순 금액</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>거래 ID</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>생성된 코인은 사용하기 전에 %1개 블록 동안 성숙해야 합니다. 이 블록을 생성했을 때 블록체인에 추가되도록 네트워크에 전파되었습니다. 블록체인에 포함되지 못하면 상태가 &quot;승인되지 않음&quot;으로 바뀌고 사용할 수 없게 됩니다. 다른 노드가 몇 초 차이로 블록을 생성하면 가끔 이런 일이 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>디버그 정보</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>거래</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>true</source>
        <translation>참</translation>
    </message>
    <message>
        <source>false</source>
        <translation>거짓</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>확인 %n회</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>거래 세부 정보</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>이 창에는 거래에 대한 자세한 설명이 표시됩니다</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>%1까지 미확정</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>%n개 블록 더 미확정</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>미확인</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>이 블록은 다른 어떤 노드에서도 받지 못했으므로 승인되지 않을 가능성이 높습니다!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>생성되었으나 승인되지 않음</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>채굴됨</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>받음(보낸 사람)</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>자신에게 지불</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(해당 없음)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>거래 상태입니다. 확인 횟수를 보려면 이 필드 위에 마우스를 올리십시오.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>거래를 받은 날짜와 시간입니다.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>거래 유형입니다.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>거래의 대상 주소입니다.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>잔액에서 빠지거나 더해진 금액입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>확인됨 (확인 %n회)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>미성숙 (확인 %n회, %1 후 사용 가능)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>확인 중 (권장 확인 %1회 중 %n회)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>올해</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>기간...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>나에게</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>채굴됨</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>검색할 주소 또는 라벨 입력</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>최소 금액</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>라벨 복사</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>금액 복사</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>거래 ID 복사</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>거래 세부 정보 표시</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>거래 데이터 내보내기</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>쉼표로 구분된 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>%1 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>경고: 컴퓨터의 날짜와 시간이 올바른지 확인하십시오! 시계가 틀리면 mosVantrel이 제대로 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>경고: 동기화된 체크포인트 위반이 감지되었지만 건너뛰었습니다!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>경고: 이 버전은 오래되었습니다. 업그레이드가 필요합니다!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>경고: 디스크 공간이 부족합니다!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>경고: 잘못된 체크포인트가 발견되었습니다! 표시된 거래가 올바르지 않을 수 있습니다! 업그레이드하거나 개발자에게 알려야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>이 컴퓨터의 %s에 바인딩할 수 없습니다. mosVantrel이 이미 실행 중인 것 같습니다.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>이 컴퓨터의 %s에 바인딩할 수 없습니다 (bind가 오류 %d 반환, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>다시 검색하는 중...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>오류: 지갑이 잠겨 있어 거래를 만들 수 없습니다  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>오류: 지갑이 스테이킹 전용으로 잠금 해제되어 있어 거래를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>오류: 이 거래는 금액, 복잡도 또는 최근에 받은 자금의 사용으로 인해 최소 %s의 거래 수수료가 필요합니다  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>오류: 거래를 만들지 못했습니다  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>오류: 거래가 거부되었습니다. 지갑의 일부 코인이 이미 사용된 경우에 발생할 수 있습니다. 예를 들어 wallet.dat의 사본을 사용했는데 사본에서는 코인이 사용되었지만 여기에서는 사용된 것으로 표시되지 않은 경우입니다.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>잘못된 금액</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>잔액 부족</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>경고: 암호화 후 지갑 파일을 다시 쓸 수 없습니다. 암호화되지 않은 키가 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>경고: 암호화 후 데이터베이스 로그를 지울 수 없습니다. 암호화되지 않은 키가 아직 남아 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>이전의 지갑 백업에는 키가 여전히 암호화되지 않은 상태로 들어 있습니다. 새 백업을 만들고 이전 백업은 폐기하십시오.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>이 도움말 메시지</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>설정 파일 지정 (기본값: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>pid 파일 지정 (기본값: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>지갑 파일 지정 (데이터 디렉터리 내)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>데이터베이스 캐시 크기를 메가바이트 단위로 설정 (기본값: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>데이터베이스 디스크 로그 크기를 메가바이트 단위로 설정 (기본값: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>연결 제한 시간을 밀리초 단위로 지정 (기본값: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>socks 프록시를 통해 연결</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>사용할 socks 프록시 버전 선택 (4-5, 기본값: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>tor 히든 서비스에 접속할 때 프록시 사용 (기본값: -proxy와 동일)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>-addnode, -seednode, -connect에 대해 DNS 조회 허용</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>&lt;port&gt;에서 연결 대기 (기본값: 56740, 테스트넷: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>피어와의 연결을 최대 &lt;n&gt;개로 유지 (기본값: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>연결할 노드를 추가하고 연결을 계속 유지하려고 시도</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>지정한 노드에만 연결</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>노드에 연결하여 피어 주소를 가져온 후 연결 해제</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>자신의 공개 주소 지정</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>&lt;net&gt; 네트워크의 노드에만 연결 (IPv4, IPv6 또는 Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>자신의 IP 주소 검색 (기본값: 연결 대기 중이고 -externalip가 없으면 1)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>외부 연결 허용 (기본값: -proxy 또는 -connect가 없으면 1)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>지정한 주소에 바인딩. IPv6에는 [host]:port 표기법 사용</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>DNS 조회로 피어 찾기 (기본값: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>코인을 스테이킹하여 네트워크를 지원하고 보상 받기 (기본값: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>다른 노드와 시간 동기화. 시스템 시간이 정확하면(예: NTP와 동기화) 사용 안 함 (기본값: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>체크포인트 동기화 정책 (기본값: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>잘못 동작하는 피어의 연결을 끊는 임계값 (기본값: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>잘못 동작하는 피어의 재연결을 막는 시간(초) (기본값: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>연결당 최대 수신 버퍼, &lt;n&gt;*1000바이트 (기본값: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>연결당 최대 송신 버퍼, &lt;n&gt;*1000바이트 (기본값: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>블록 및 주소 데이터베이스 분리. 종료 시간이 늘어남 (기본값: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>보내는 거래에 추가할 KB당 수수료</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>명령줄 및 JSON-RPC 명령 허용</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>테스트 네트워크 사용</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>추가 디버깅 정보 출력. 다른 모든 -debug* 옵션 포함</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>추가 네트워크 디버깅 정보 출력</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>디버그 출력 앞에 타임스탬프 추가</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>클라이언트 시작 시 debug.log 파일 축소 (기본값: -debug가 없으면 1)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>추적/디버그 정보를 debug.log 파일 대신 콘솔로 보내기</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>JSON-RPC 연결용 사용자 이름</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>JSON-RPC 연결용 암호</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>지정한 IP 주소의 JSON-RPC 연결 허용</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>&lt;ip&gt;에서 실행 중인 노드로 명령 보내기</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>최적 블록이 바뀌면 명령 실행 (cmd의 %s는 블록 해시로 대체됨)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>지갑 거래가 바뀌면 명령 실행 (cmd의 %s는 TxID로 대체됨)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>잔돈에 확인 요구 (기본값: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>거래 스크립트가 표준 PUSH 연산자를 사용하도록 강제 (기본값: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>관련 경고를 받으면 명령 실행 (cmd의 %s는 메시지로 대체됨)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>지갑을 최신 형식으로 업그레이드</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>키 풀 크기를 &lt;n&gt;으로 설정 (기본값: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>누락된 지갑 거래를 찾기 위해 블록체인 다시 검색</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>손상된 wallet.dat에서 개인 키 복구 시도</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>시작할 때 검사할 블록 수 (기본값: 2500, 0 = 전체)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>블록 검증의 철저한 정도 (0-6, 기본값: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>외부 blk000?.dat 파일에서 블록 가져오기</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>최소 블록 크기를 바이트 단위로 설정 (기본값: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>높은 우선순위/낮은 수수료 거래의 최대 크기를 바이트 단위로 설정 (기본값: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>JSON-RPC 연결에 OpenSSL (https) 사용</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>서버 인증서 파일 (기본값: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>서버 개인 키 (기본값: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>허용되는 암호화 방식 (기본값: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>블록 생성 옵션:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>SSL 옵션: (SSL 설정 방법은 Caldrix Wiki 참조)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-paytxfee=&lt;amount&gt;에 대한 금액이 잘못되었습니다: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>경고: -paytxfee가 매우 높게 설정되어 있습니다! 거래를 보낼 때 지불하게 될 거래 수수료입니다.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>-mininput=&lt;amount&gt;에 대한 금액이 잘못되었습니다: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>지갑 %s이(가) 데이터 디렉터리 %s 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>데이터 디렉터리 %s을(를) 잠글 수 없습니다. mosVantrel이 이미 실행 중인 것 같습니다.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>%s에 대한 포트가 잘못되었습니다: &apos;%s&apos; (1부터 65535까지 허용)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>데이터베이스 무결성 검증 중...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>데이터베이스 환경 %s 초기화 오류! 복구하려면 해당 디렉터리를 백업한 다음 wallet.dat을 제외한 모든 항목을 삭제하십시오.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>알 수 없는 -socks 프록시 버전이 요청되었습니다: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>-onlynet에 알 수 없는 네트워크가 지정되었습니다: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>잘못된 -proxy 주소: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>잘못된 -tor 주소: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>-bind 주소를 확인할 수 없습니다: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>어떤 포트에서도 연결을 대기하지 못했습니다. 원하는 경우 -listen=0을 사용하십시오.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>-externalip 주소를 확인할 수 없습니다: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>-reservebalance=&lt;amount&gt;에 대한 금액이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>체크포인트에 서명할 수 없습니다. checkpointkey가 잘못되었습니까?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>블록 인덱스 불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>blkindex.dat 불러오기 오류</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>블록체인 데이터 파일을 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>가져오기 위한 블록 파일 %s을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>-loadblock 파일에서 가져온 블록이 없습니다</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>부트스트랩 블록체인 데이터 파일을 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>주소 불러오는 중...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>오류: 노드를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>불러오기 완료</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>wallet.dat 불러오기 오류: 지갑이 손상되었습니다</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>경고: wallet.dat을 읽는 중 오류가 발생했습니다! 모든 키는 올바르게 읽었지만 거래 데이터나 주소록 항목이 없거나 올바르지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>wallet.dat 불러오기 오류: 이 지갑에는 더 새로운 버전의 mosVantrel이 필요합니다</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>지갑을 다시 써야 합니다. 완료하려면 mosVantrel을 다시 시작하십시오</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>wallet.dat 불러오기 오류</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>지갑을 다운그레이드할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>기본 주소를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>경고: wallet.dat이 손상되어 데이터를 복구했습니다! 원본 wallet.dat은 %s에 wallet.{timestamp}.bak으로 저장되었습니다. 잔액이나 거래가 올바르지 않으면 백업에서 복원해야 합니다.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat이 손상되었으며 복구에 실패했습니다</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>지갑 불러오는 중...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>설정 파일에 rpcpassword=&lt;password&gt;를 설정해야 합니다:
%s
파일이 없으면 소유자만 읽을 수 있는 권한으로 파일을 만드십시오.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>%s 옵션을 사용하려면</translation>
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
        <translation>%s, 설정 파일에 rpcpassword를 설정해야 합니다:
 %s
다음과 같은 무작위 암호를 사용하는 것이 좋습니다:
rpcuser=mosVantrelrpc
rpcpassword=%s
(이 암호는 기억할 필요가 없습니다)
사용자 이름과 암호는 같아서는 안 됩니다.
파일이 없으면 소유자만 읽을 수 있는 권한으로 파일을 만드십시오.
문제가 생겼을 때 알림을 받을 수 있도록 alertnotify도 설정하는 것이 좋습니다.
예: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>IPv6에서 연결을 대기하도록 RPC 포트 %u을(를) 설정하는 중 오류가 발생하여 IPv4로 대체합니다: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>IPv4에서 연결을 대기하도록 RPC 포트 %u을(를) 설정하는 중 오류가 발생했습니다: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>데이터 디렉터리 지정 (기본값: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>인터넷 릴레이 채팅(IRC)으로 피어 찾기 (기본값: 0, 테스트넷: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>거래를 만들 때 이 값보다 작은 입력은 무시 (기본값: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>&lt;port&gt;에서 JSON-RPC 연결 대기 (기본값: 22246, 테스트넷: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>최대 블록 크기를 바이트 단위로 설정 (기본값: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>블록 파일 %s이(가) 손상되었습니다: %s. 데이터 디렉터리를 백업에서 복원하거나, 블록 파일(blk0001.dat 및 그 이후 파일)을 블록 색인 데이터베이스 %s와(과) 함께 삭제하여 블록체인을 다시 내려받으십시오.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>블록 색인 데이터베이스 %s을(를) 사용할 수 없습니다: %s. 데이터 디렉터리를 백업에서 복원하거나, %s을(를) 블록 파일(blk0001.dat 및 그 이후 파일)과 함께 삭제하여 블록체인을 다시 내려받으십시오.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>데이터 디렉터리 %s 이(가) 있는 디스크의 남은 공간이 너무 적습니다: 여유 공간 %llu kB, 최소 %llu kB가 필요합니다. 공간을 확보한 뒤 mosVantrel을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>지정한 rpcpassword가 rpcuser와 같습니다. 이는 허용되지 않습니다: 다른 것을 고르십시오.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>경고: 지갑의 키 중 %u개가 손상되어 서명할 수 없습니다. 백업에서 지갑을 복원하십시오.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>지갑 파일 %s은(는) %s에 대한 링크이지만, 링크 대상이 존재하지 않습니다. 그 자리에 새 지갑을 만들지 않습니다. 링크가 가리키는 대상을 복원하거나, 새 지갑을 시작하려면 링크를 삭제하십시오.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>지갑 파일 %s을(를) 읽고 쓸 수 없습니다: %s</translation>
    </message>
</context>
</TS>
