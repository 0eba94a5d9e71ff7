<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About mosVantrel</source>
        <translation>Sobre o mosVantrel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; version&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;mosVantrel&lt;/span&gt; versão&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2014-2026 The mosVantrel developers</source>
        <translation>Copyright © 2014-2026 Os programadores do mosVantrel</translation>
    </message>
    <message>
        <source>
This is experimental software.

Distributed under the MIT software license, see the accompanying file COPYING.

This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit.</source>
        <translation>
Este é um programa experimental.

Distribuído sob a licença de software MIT; veja o ficheiro COPYING que o acompanha.

Este produto inclui software desenvolvido pelo Projeto OpenSSL para utilização no OpenSSL Toolkit.</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Address Book</source>
        <translation>Livro de endereços</translation>
    </message>
    <message>
        <source>These are your mosVantrel addresses for receiving payments. You may want to give a different one to each sender so you can keep track of who is paying you.</source>
        <translation>Estes são os seus endereços mosVantrel para receber pagamentos. Pode ser útil dar um endereço diferente a cada remetente para saber quem lhe está a pagar.</translation>
    </message>
    <message>
        <source>Double-click to edit address or label</source>
        <translation>Faça duplo clique para editar o endereço ou a etiqueta</translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Criar um novo endereço</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Novo endereço</translation>
    </message>
    <message>
        <source>Copy the currently selected address to the system clipboard</source>
        <translation>Copiar o endereço selecionado para a área de transferência do sistema</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar endereço</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostrar código &amp;QR</translation>
    </message>
    <message>
        <source>Sign a message to prove you own a mosVantrel address</source>
        <translation>Assinar uma mensagem para provar que é o dono de um endereço mosVantrel</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Assinar &amp;mensagem</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified mosVantrel address</source>
        <translation>Verificar uma mensagem para garantir que foi assinada com um endereço mosVantrel específico</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensagem</translation>
    </message>
    <message>
        <source>Delete the currently selected address from the list</source>
        <translation>Eliminar da lista o endereço selecionado</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copiar e&amp;tiqueta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportar o livro de endereços</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Ficheiro separado por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Não foi possível gravar no ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem etiqueta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>Enter passphrase</source>
        <translation>Introduza a frase secreta</translation>
    </message>
    <message>
        <source>New passphrase</source>
        <translation>Nova frase secreta</translation>
    </message>
    <message>
        <source>Repeat new passphrase</source>
        <translation>Repita a nova frase secreta</translation>
    </message>
    <message>
        <source>Serves to disable the trivial sendmoney when OS account compromised. Provides no real security.</source>
        <translation>Serve para impedir envios triviais de dinheiro se a conta do sistema for comprometida. Não oferece segurança real.</translation>
    </message>
    <message>
        <source>For staking only</source>
        <translation>Apenas para staking</translation>
    </message>
    <message>
        <source>Enter the new passphrase to the wallet.&lt;br/&gt;Please use a passphrase of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Introduza a nova frase secreta da carteira.&lt;br/&gt;Use uma frase secreta de &lt;b&gt;10 ou mais caracteres aleatórios&lt;/b&gt;, ou de &lt;b&gt;oito ou mais palavras&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Encriptar carteira</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to unlock the wallet.</source>
        <translation>Esta operação precisa da frase secreta da sua carteira para desbloqueá-la.</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloquear carteira</translation>
    </message>
    <message>
        <source>This operation needs your wallet passphrase to decrypt the wallet.</source>
        <translation>Esta operação precisa da frase secreta da sua carteira para desencriptá-la.</translation>
    </message>
    <message>
        <source>Decrypt wallet</source>
        <translation>Desencriptar carteira</translation>
    </message>
    <message>
        <source>Change passphrase</source>
        <translation>Alterar frase secreta</translation>
    </message>
    <message>
        <source>Enter the old and new passphrase to the wallet.</source>
        <translation>Introduza a frase secreta antiga e a nova da carteira.</translation>
    </message>
    <message>
        <source>Confirm wallet encryption</source>
        <translation>Confirmar a encriptação da carteira</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your wallet and lose your passphrase, you will &lt;b&gt;LOSE ALL OF YOUR COINS&lt;/b&gt;!</source>
        <translation>Atenção: se encriptar a sua carteira e perder a frase secreta, vai &lt;b&gt;PERDER TODAS AS SUAS MOEDAS&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your wallet?</source>
        <translation>Tem a certeza de que pretende encriptar a sua carteira?</translation>
    </message>
    <message>
        <source>Wallet encryption failed</source>
        <translation>A encriptação da carteira falhou</translation>
    </message>
    <message>
        <source>The supplied passphrases do not match.</source>
        <translation>As frases secretas introduzidas não coincidem.</translation>
    </message>
    <message>
        <source>Wallet encrypted</source>
        <translation>Carteira encriptada</translation>
    </message>
    <message>
        <source>mosVantrel will close now to finish the encryption process. Remember that encrypting your wallet cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>O mosVantrel será fechado agora para concluir a encriptação. Lembre-se de que encriptar a carteira não protege totalmente as suas moedas contra o roubo por programas maliciosos que infetem o seu computador.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet file should be replaced with the newly generated, encrypted wallet file. For security reasons, previous backups of the unencrypted wallet file will become useless as soon as you start using the new, encrypted wallet.</source>
        <translation>IMPORTANTE: todas as cópias de segurança anteriores do ficheiro da carteira devem ser substituídas pelo novo ficheiro encriptado. Por motivos de segurança, as cópias de segurança anteriores do ficheiro não encriptado deixarão de servir assim que começar a utilizar a nova carteira encriptada.</translation>
    </message>
    <message>
        <source>Wallet encryption failed due to an internal error. Your wallet was not encrypted.</source>
        <translation>A encriptação da carteira falhou devido a um erro interno. A sua carteira não foi encriptada.</translation>
    </message>
    <message>
        <source>Wallet unlock failed</source>
        <translation>O desbloqueio da carteira falhou</translation>
    </message>
    <message>
        <source>The passphrase entered for the wallet decryption was incorrect.</source>
        <translation>A frase secreta introduzida para desencriptar a carteira está incorreta.</translation>
    </message>
    <message>
        <source>Wallet decryption failed</source>
        <translation>A desencriptação da carteira falhou</translation>
    </message>
    <message>
        <source>Wallet passphrase was successfully changed.</source>
        <translation>A frase secreta da carteira foi alterada com sucesso.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Atenção: a tecla Caps Lock está ativada!</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Block Browser</source>
        <translation>Navegador de blocos</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/videos&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Vídeos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/social&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Redes sociais&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;img src=&quot;:/images/res/images/links/chat.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Chat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/chat&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Conversação&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;img src=&quot;:/images/res/images/links/explorer.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/explorer&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Explorador&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;img src=&quot;:/images/res/images/links/website.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Website&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/website&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Sítio web&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/messenger&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Mensageiro&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;img src=&quot;:/images/res/images/links/board.png&quot;/&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Board&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/board&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Quadro&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://mosvantrel.example/trade&quot;&gt;&lt;span style=&quot; font-size:16pt; text-decoration: none; color:#ffffff;&quot;&gt;Negociação&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Block Explorer</source>
        <translation>Explorador de blocos</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Ir para o bloco</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altura do bloco:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash do bloco:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Raiz de Merkle do bloco:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce do bloco:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits do bloco:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Data e hora do bloco:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificuldade do bloco:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Decode Transaction</source>
        <translation>Descodificar transação</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID da transação:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valor de saída:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Taxas:</translation>
    </message>
    <message>
        <source>Outputs:</source>
        <translation>Saídas:</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Entradas:</translation>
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
        <translation>Carteira</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Visão geral</translation>
    </message>
    <message>
        <source>Show general overview of wallet</source>
        <translation>Mostrar a visão geral da carteira</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Send coins to a mosVantrel address</source>
        <translation>Enviar moedas para um endereço mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Receber</translation>
    </message>
    <message>
        <source>Show the list of addresses for receiving payments</source>
        <translation>Mostrar a lista de endereços para receber pagamentos</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transações</translation>
    </message>
    <message>
        <source>Browse transaction history</source>
        <translation>Navegar pelo histórico de transações</translation>
    </message>
    <message>
        <source>&amp;Address Book</source>
        <translation>En&amp;dereços</translation>
    </message>
    <message>
        <source>Edit the list of stored addresses and labels</source>
        <translation>Editar a lista de endereços e etiquetas armazenados</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Ligações</translation>
    </message>
    <message>
        <source>Explore Links</source>
        <translation>Explorar ligações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Sair da aplicação</translation>
    </message>
    <message>
        <source>&amp;About mosVantrel</source>
        <translation>&amp;Sobre o mosVantrel</translation>
    </message>
    <message>
        <source>Show information about mosVantrel</source>
        <translation>Mostrar informações sobre o mosVantrel</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostrar informações sobre o Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Modify configuration options for mosVantrel</source>
        <translation>Modificar as opções de configuração do mosVantrel</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>Mostrar / Oc&amp;ultar</translation>
    </message>
    <message>
        <source>&amp;Encrypt Wallet...</source>
        <translation>&amp;Encriptar carteira...</translation>
    </message>
    <message>
        <source>Encrypt or decrypt wallet</source>
        <translation>Encriptar ou desencriptar a carteira</translation>
    </message>
    <message>
        <source>&amp;Backup Wallet...</source>
        <translation>&amp;Fazer cópia de segurança da carteira...</translation>
    </message>
    <message>
        <source>Backup wallet to another location</source>
        <translation>Fazer cópia de segurança da carteira noutro local</translation>
    </message>
    <message>
        <source>&amp;Change Passphrase...</source>
        <translation>&amp;Alterar frase secreta...</translation>
    </message>
    <message>
        <source>Change the passphrase used for wallet encryption</source>
        <translation>Alterar a frase secreta usada para encriptar a carteira</translation>
    </message>
    <message>
        <source>&amp;Unlock Wallet...</source>
        <translation>&amp;Desbloquear carteira...</translation>
    </message>
    <message>
        <source>Unlock wallet</source>
        <translation>Desbloquear carteira</translation>
    </message>
    <message>
        <source>&amp;Lock Wallet</source>
        <translation>&amp;Bloquear carteira</translation>
    </message>
    <message>
        <source>Lock wallet</source>
        <translation>Bloquear carteira</translation>
    </message>
    <message>
        <source>Sign &amp;Message...</source>
        <translation>Assinar &amp;mensagem...</translation>
    </message>
    <message>
        <source>&amp;Verify Message...</source>
        <translation>&amp;Verificar mensagem...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportar os dados do separador atual para um ficheiro</translation>
    </message>
    <message>
        <source>&amp;Debug Console</source>
        <translation>Consola de &amp;depuração</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Abrir a consola de depuração e diagnóstico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Defi&amp;nições</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra de separadores</translation>
    </message>
    <message>
        <source>mosVantrel client</source>
        <translation>Cliente mosVantrel</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[rede de testes]</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Tratamento de URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed URI parameters.</source>
        <translation>Não foi possível analisar o URI! Isto pode ser causado por um endereço mosVantrel inválido ou por parâmetros de URI malformados.</translation>
    </message>
    <message>
        <source>Backup Wallet</source>
        <translation>Fazer cópia de segurança da carteira</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Dados da carteira (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>A cópia de segurança falhou</translation>
    </message>
    <message>
        <source>There was an error trying to save the wallet data to the new location.</source>
        <translation>Ocorreu um erro ao tentar guardar os dados da carteira no novo local.</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to mosVantrel network</source>
        <translation>
            <numerusform>%n ligação ativa com a rede mosVantrel</numerusform>
            <numerusform>%n ligações ativas com a rede mosVantrel</numerusform>
        </translation>
    </message>
    <message>
        <source>       Synchronizing with network...       </source>
        <translation>       A sincronizar com a rede...       </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloco restante</numerusform>
            <numerusform>~%n blocos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded %1 of %2 blocks of transaction history (%3% done).</source>
        <translation>%1 de %2 blocos do histórico de transações transferidos (%3% concluído).</translation>
    </message>
    <message>
        <source>Downloaded %1 blocks of transaction history.</source>
        <translation>%1 blocos do histórico de transações transferidos.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>O último bloco recebido foi gerado %1.</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>A carteira está &lt;b&gt;encriptada&lt;/b&gt; e atualmente &lt;b&gt;desbloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Wallet is &lt;b&gt;encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>A carteira está &lt;b&gt;encriptada&lt;/b&gt; e atualmente &lt;b&gt;bloqueada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Staking.&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Expected time to earn reward is %3</source>
        <translation>Em staking.&lt;br&gt;O seu peso é %1&lt;br&gt;O peso da rede é %2&lt;br&gt;Tempo estimado para ganhar uma recompensa: %3</translation>
    </message>
    <message>
        <source>Not staking because wallet is locked</source>
        <translation>Sem staking porque a carteira está bloqueada</translation>
    </message>
    <message>
        <source>Not staking because wallet is offline</source>
        <translation>Sem staking porque a carteira está offline</translation>
    </message>
    <message>
        <source>Not staking because wallet is syncing</source>
        <translation>Sem staking porque a carteira está a sincronizar</translation>
    </message>
    <message>
        <source>Not staking because you don&apos;t have mature coins</source>
        <translation>Sem staking porque não tem moedas maduras</translation>
    </message>
    <message>
        <source>Not staking</source>
        <translation>Sem staking</translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the network.  Do you want to pay the fee?</source>
        <translation>Esta transação excede o limite de tamanho. Ainda é possível enviá-la com uma taxa de %1, que vai para os nós que processam a sua transação e ajuda a manter a rede. Deseja pagar a taxa?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmar a taxa da transação</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transação enviada</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transação recebida</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Data: %1
Quantia: %2
Tipo: %3
Endereço: %4
</translation>
    </message>
    <message>
        <source>A fatal error occurred. mosVantrel can no longer continue safely and will quit.</source>
        <translation>Ocorreu um erro fatal. O mosVantrel já não pode continuar com segurança e será fechado.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerta da rede</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Controlo de moedas</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantidade:</translation>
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
        <translation>Quantia:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Após a taxa:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Troco:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(des)marcar tudo</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modo árvore</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modo lista</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmações</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar quantia</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transação</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar quantidade</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar valor após a taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar troco</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>a mais alta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>média-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>média-baixa</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>a mais baixa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Esta indicação fica vermelha se o tamanho da transação passar de 10000 bytes.

 Isto significa que é necessária uma taxa de pelo menos %1 por kB.

 Pode variar +/- 1 byte por entrada.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>As transações com prioridade mais alta entram com mais probabilidade num bloco.

Esta indicação fica vermelha se a prioridade for menor que &quot;média&quot;.

 Isto significa que é necessária uma taxa de pelo menos %1 por kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Esta indicação fica vermelha se algum destinatário receber uma quantia menor que %1.

 Isto significa que é necessária uma taxa de pelo menos %2. 

 Quantias abaixo de 0,546 vezes a taxa mínima de retransmissão aparecem como POEIRA.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Esta indicação fica vermelha se o troco for menor que %1.

 Isto significa que é necessária uma taxa de pelo menos %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem etiqueta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(troco)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>troco de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>Edit Address</source>
        <translation>Editar endereço</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>E&amp;tiqueta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>A etiqueta associada a esta entrada do livro de endereços</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Endereço</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>O endereço associado a esta entrada do livro de endereços. Só pode ser modificado nos endereços de envio.</translation>
    </message>
    <message>
        <source>New receiving address</source>
        <translation>Novo endereço de receção</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Novo endereço de envio</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Editar endereço de receção</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Editar endereço de envio</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid mosVantrel address.</source>
        <translation>O endereço introduzido &quot;%1&quot; não é um endereço mosVantrel válido.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>O endereço introduzido &quot;%1&quot; já está no livro de endereços.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Não foi possível desbloquear a carteira.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>A geração da nova chave falhou.</translation>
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
        <translation>versão</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilização:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opções da linha de comando</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opções da interface</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Definir o idioma, por exemplo &quot;de_DE&quot; (predefinição: idioma do sistema)</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostrar o ecrã inicial ao arrancar (predefinição: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 5.00 recommended.</source>
        <translation>Taxa de transação opcional por kB que ajuda a garantir que as suas transações são processadas rapidamente. A maioria das transações tem 1 kB. Recomenda-se uma taxa de 5.00.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pagar &amp;taxa de transação</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>A quantia reservada não participa no staking e por isso pode ser gasta a qualquer momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Automatically start mosVantrel after logging in to the system.</source>
        <translation>Iniciar o mosVantrel automaticamente ao iniciar a sessão.</translation>
    </message>
    <message>
        <source>&amp;Start mosVantrel on system login</source>
        <translation>Iniciar o mosVantrel ao iniciar a &amp;sessão</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Desanexar as bases de dados de blocos e de endereços ao encerrar. Assim podem ser movidas para outro diretório de dados, mas o encerramento fica mais lento. A carteira é sempre desanexada.</translation>
    </message>
    <message>
        <source>&amp;Detach databases at shutdown</source>
        <translation>&amp;Desanexar as bases de dados ao encerrar</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rede</translation>
    </message>
    <message>
        <source>Automatically open the mosVantrel client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Abrir automaticamente a porta do cliente mosVantrel no router. Isto só funciona se o router suportar UPnP e o tiver ativado.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Mapear a porta com &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the mosVantrel network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Ligar à rede mosVantrel através de um proxy SOCKS (por exemplo, ao ligar pelo Tor).</translation>
    </message>
    <message>
        <source>&amp;Connect through SOCKS proxy:</source>
        <translation>&amp;Ligar através de proxy SOCKS:</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP do proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Endereço IP do proxy (por exemplo, 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Porta do proxy (por exemplo, 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Versão do SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versão SOCKS do proxy (por exemplo, 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostrar apenas um ícone na área de notificação após minimizar a janela.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizar para a área de notificação em vez da barra de tarefas</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimizar em vez de sair da aplicação quando a janela for fechada. Com esta opção ativada, a aplicação só será fechada ao escolher Sair no menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Minimizar ao &amp;fechar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Visuali&amp;zação</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Idioma da interface:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting mosVantrel.</source>
        <translation>O idioma da interface pode ser definido aqui. A definição terá efeito após reiniciar o mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unidade para mostrar os valores:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Escolha a subdivisão predefinida mostrada na interface e ao enviar moedas.</translation>
    </message>
    <message>
        <source>Whether to show mosVantrel addresses in the transaction list or not.</source>
        <translation>Mostrar ou não os endereços mosVantrel na lista de transações.</translation>
    </message>
    <message>
        <source>&amp;Display addresses in transaction list</source>
        <translation>Mostrar os en&amp;dereços na lista de transações</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Mostrar ou não as funções de controlo de moedas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Aplic&amp;ar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinição</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting mosVantrel.</source>
        <translation>Esta definição terá efeito após reiniciar o mosVantrel.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>O endereço de proxy indicado é inválido.</translation>
    </message>
    <message>
        <source>Display coin control &amp;features</source>
        <translation>Mostrar as funções de controlo de &amp;moedas</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>The displayed information may be out of date. Your wallet automatically synchronizes with the mosVantrel network after a connection is established, but this process has not completed yet.</source>
        <translation>As informações apresentadas podem estar desatualizadas. A sua carteira sincroniza-se automaticamente com a rede mosVantrel depois de estabelecida uma ligação, mas este processo ainda não terminou.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Total:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your current total balance</source>
        <translation>O seu saldo total atual</translation>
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
        <translation>Total de moedas em stake que ainda não contam para o saldo atual</translation>
    </message>
    <message>
        <source>0 KUVAR</source>
        <translation>0 KUVAR</translation>
    </message>
    <message>
        <source>Pending:</source>
        <translation>Pendente:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed, and do not yet count toward the current balance</source>
        <translation>Total de transações que ainda não foram confirmadas e ainda não contam para o saldo atual</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponível:</translation>
    </message>
    <message>
        <source>Your current spendable balance</source>
        <translation>O seu saldo disponível para gastar</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Imaturo:</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured</source>
        <translation>Saldo minerado que ainda não amadureceu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent Transactions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Transações recentes&lt;/b&gt;</translation>
    </message>
    <message>
        <source>out of sync</source>
        <translation>dessincronizado</translation>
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
        <translation>mosVantrel - Janela de depuração</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>mosVantrel Core</source>
        <translation>mosVantrel Core</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versão do cliente</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versão do OpenSSL em utilização</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data da compilação</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de ligações</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Na rede de testes</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Cadeia de blocos</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Número atual de blocos</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Total estimado de blocos</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Hora do último bloco</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Ficheiro de registo de depuração</translation>
    </message>
    <message>
        <source>Open the mosVantrel debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Abrir o ficheiro de registo de depuração do mosVantrel no diretório de dados atual. Pode demorar alguns segundos com ficheiros de registo grandes.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opções da linha de comando</translation>
    </message>
    <message>
        <source>Show the mosVantrel-Qt help message to get a list with possible mosVantrel command-line options.</source>
        <translation>Mostrar a mensagem de ajuda do mosVantrel-Qt com a lista de opções de linha de comando do mosVantrel.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Limpar a consola</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Welcome to the mosVantrel RPC console.</source>
        <translation>Bem-vindo à consola RPC do mosVantrel.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Utilize as setas para cima e para baixo para navegar no histórico e &lt;b&gt;Ctrl-L&lt;/b&gt; para limpar o ecrã.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Introduza &lt;b&gt;help&lt;/b&gt; para ver os comandos disponíveis.</translation>
    </message>
</context>
<context>
    <name>RPCExecutor</name>
    <message>
        <source>Parse error: unbalanced &apos; or &quot;</source>
        <translation>Erro de análise: &apos; ou &quot; sem par</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Enviar moedas</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funções de controlo de moedas</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entradas...</translation>
    </message>
    <message>
        <source>Automatically Selected</source>
        <translation>Selecionadas automaticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Saldo insuficiente!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantidade:</translation>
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
        <translation>Quantia:</translation>
    </message>
    <message>
        <source>0.00 KUVAR</source>
        <translation>0.00 KUVAR</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Taxa:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Saída baixa:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Após a taxa:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Troco</translation>
    </message>
    <message>
        <source>Return Change</source>
        <translation>Devolver o troco</translation>
    </message>
    <message>
        <source>Custom Change Address</source>
        <translation>Endereço de troco personalizado</translation>
    </message>
    <message>
        <source>Split Block</source>
        <translation>Dividir em blocos</translation>
    </message>
    <message>
        <source># Of Blocks To Make:</source>
        <translation>Número de blocos a criar:</translation>
    </message>
    <message>
        <source>Block Size:</source>
        <translation>Tamanho do bloco:</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Enviar para vários destinatários de uma vez</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Adicionar &amp;destinatário</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Remover todos os campos da transação</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Limpar &amp;tudo</translation>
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
        <translation>Confirmar o envio</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>E&amp;nviar</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza um endereço mosVantrel (ex.: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source># of Blocks to Make</source>
        <translation>Número de blocos a criar</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar quantidade</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar quantia</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar taxa</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar valor após a taxa</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridade</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar saída baixa</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar troco</translation>
    </message>
    <message>
        <source>The split block tool does not work with multiple addresses. Try again.</source>
        <translation>A ferramenta de divisão em blocos não funciona com vários endereços. Tente novamente.</translation>
    </message>
    <message>
        <source>The split block tool can make at most %1 blocks of this amount. Try again.</source>
        <translation>A ferramenta de divisão em blocos pode criar no máximo %1 blocos desta quantia. Tente novamente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; in %4 blocks of %5 each to %2 (%3)?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; em %4 blocos de %5 cada para %2 (%3)?</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; para %2 (%3)</translation>
    </message>
    <message>
        <source>Confirm send coins</source>
        <translation>Confirmar o envio de moedas</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Tem a certeza de que pretende enviar %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>A quantia a pagar tem de ser superior a 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>O endereço do destinatário não é válido; verifique-o.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>A quantia excede o seu saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>O total excede o seu saldo quando a taxa de transação de %1 é incluída.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Endereço duplicado: só é possível enviar uma vez para cada endereço em cada envio.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Erro: a criação da transação falhou.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transação foi rejeitada. Isto pode acontecer se algumas moedas da sua carteira já tiverem sido gastas, por exemplo, se utilizou uma cópia do wallet.dat e as moedas foram gastas na cópia, mas não marcadas como gastas aqui.</translation>
    </message>
    <message>
        <source>Cannot use custom change address and return change at the same time. Try again.</source>
        <translation>Não é possível utilizar ao mesmo tempo um endereço de troco personalizado e a devolução do troco. Tente novamente.</translation>
    </message>
    <message>
        <source>WARNING: Invalid mosVantrel address</source>
        <translation>AVISO: endereço mosVantrel inválido</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem etiqueta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVISO: endereço de troco desconhecido</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Pay &amp;To:</source>
        <translation>&amp;Pagar para:</translation>
    </message>
    <message>
        <source>The address to send the payment to  (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O endereço para onde enviar o pagamento (por exemplo, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Escolher um endereço do livro de endereços</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Colar o endereço da área de transferência</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Remover este destinatário</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Introduza uma etiqueta para este endereço para o adicionar ao seu livro de endereços</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Quantia:</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza um endereço mosVantrel (ex.: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Assinaturas - Assinar / verificar uma mensagem</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Assinar mensagem</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Pode assinar mensagens com os seus endereços para provar que é o dono deles. Tenha cuidado para não assinar nada vago: ataques de phishing podem tentar levá-lo a assinar a sua identidade a favor deles. Assine apenas declarações totalmente detalhadas com as quais concorde.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O endereço com o qual assinar a mensagem (por exemplo, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>Introduza um endereço mosVantrel (ex.: TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Escolher um endereço do livro de endereços</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Colar o endereço da área de transferência</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Introduza aqui a mensagem que deseja assinar</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Clique em &quot;Assinar mensagem&quot; para gerar a assinatura</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copiar a assinatura atual para a área de transferência do sistema</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this mosVantrel address</source>
        <translation>Assinar a mensagem para provar que é o dono deste endereço mosVantrel</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Limpar todos os campos de assinatura</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Limpar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensagem</translation>
    </message>
    <message>
        <source>Enter the signing address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Introduza abaixo o endereço que assinou, a mensagem (copie exatamente as quebras de linha, espaços, tabulações etc.) e a assinatura para verificar a mensagem. Não leia na assinatura mais do que está na própria mensagem assinada, para não ser enganado por um ataque de intermediário.</translation>
    </message>
    <message>
        <source>The address the message was signed with (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</source>
        <translation>O endereço com o qual a mensagem foi assinada (por exemplo, TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)</translation>
    </message>
    <message>
        <source>Enter mosVantrel signature</source>
        <translation>Introduza a assinatura mosVantrel</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified mosVantrel address</source>
        <translation>Verificar a mensagem para garantir que foi assinada com o endereço mosVantrel indicado</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Limpar todos os campos de verificação</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>O endereço introduzido é inválido.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Verifique o endereço e tente novamente.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>O endereço introduzido não corresponde a uma chave.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>O desbloqueio da carteira foi cancelado.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>A chave privada do endereço introduzido não está disponível.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>A assinatura da mensagem falhou.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mensagem assinada.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>Não foi possível descodificar a assinatura.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Verifique a assinatura e tente novamente.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>A assinatura não corresponde ao resumo da mensagem.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>A verificação da mensagem falhou.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mensagem verificada.</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Open until %1</source>
        <translation>Aberta até %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Aberta por %n bloco</numerusform>
            <numerusform>Aberta por %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>em conflito</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/offline</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/não confirmada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, ainda não foi transmitida com sucesso</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, transmitida por %n nó</numerusform>
            <numerusform>, transmitida por %n nós</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gerado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>endereço próprio</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>amadurece em mais %n bloco</numerusform>
            <numerusform>amadurece em mais %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>não aceite</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Taxa de transação</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Valor líquido</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Generated coins must mature %1 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>As moedas geradas têm de amadurecer %1 blocos antes de poderem ser gastas. Quando gerou este bloco, este foi transmitido à rede para ser adicionado à cadeia de blocos. Se não entrar na cadeia, o seu estado passará a &quot;não aceite&quot; e não poderá ser gasto. Isto pode acontecer ocasionalmente se outro nó gerar um bloco poucos segundos depois do seu.</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informações de depuração</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transação</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>true</source>
        <translation>verdadeiro</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmation(s)</source>
        <translation>
            <numerusform>%n confirmação</numerusform>
            <numerusform>%n confirmações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction details</source>
        <translation>Detalhes da transação</translation>
    </message>
    <message>
        <source>This pane shows a detailed description of the transaction</source>
        <translation>Este painel mostra uma descrição detalhada da transação</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Aberta até %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Aberta por mais %n bloco</numerusform>
            <numerusform>Aberta por mais %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Não confirmada</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>Em conflito</translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Este bloco não foi recebido por nenhum outro nó e provavelmente não será aceite!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Gerado, mas não aceite</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minerado</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado para</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recebido com</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recebido de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pagamento para si mesmo</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Estado da transação. Passe o rato sobre este campo para ver o número de confirmações.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Data e hora em que a transação foi recebida.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo de transação.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Endereço de destino da transação.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Quantia retirada do saldo ou adicionada a ele.</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmation(s))</source>
        <translation>
            <numerusform>Confirmada (%n confirmação)</numerusform>
            <numerusform>Confirmada (%n confirmações)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmation(s), will be available after %1)</source>
        <translation>
            <numerusform>Imatura (%n confirmação, disponível depois de %1)</numerusform>
            <numerusform>Imatura (%n confirmações, disponível depois de %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirming (%n of %1 recommended confirmations)</source>
        <translation>
            <numerusform>A confirmar (%n de %1 confirmações recomendadas)</numerusform>
            <numerusform>A confirmar (%n de %1 confirmações recomendadas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recebidas com</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviadas para</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>Para si mesmo</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Mineradas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outras</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Introduza um endereço ou uma etiqueta para pesquisar</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Quantia mín.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar quantia</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID da transação</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostrar detalhes da transação</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportar dados das transações</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Ficheiro separado por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erro ao exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Não foi possível gravar no ficheiro %1.</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>A enviar...</translation>
    </message>
</context>
<context>
    <name>caldrix-core</name>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong mosVantrel will not work properly.</source>
        <translation>Atenção: verifique se a data e a hora do seu computador estão corretas! Se o relógio estiver errado, o mosVantrel não funcionará corretamente.</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVISO: violação do ponto de controlo sincronizado detetada, mas ignorada!</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Atenção: esta versão está obsoleta, é necessário atualizar!</translation>
    </message>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Atenção: pouco espaço em disco!</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVISO: ponto de controlo inválido encontrado! As transações apresentadas podem não estar corretas! Talvez seja preciso atualizar ou avisar os programadores.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. mosVantrel is probably already running.</source>
        <translation>Não foi possível vincular a %s neste computador. O mosVantrel provavelmente já está em execução.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Não foi possível vincular a %s neste computador (bind devolveu o erro %d, %s)</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>A reexaminar...</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Erro: carteira bloqueada, não é possível criar a transação  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Erro: carteira desbloqueada apenas para staking, não é possível criar a transação.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Erro: esta transação exige uma taxa de pelo menos %s por causa da quantia, da complexidade ou da utilização de fundos recebidos recentemente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Erro: a criação da transação falhou  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>A enviar...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erro: a transação foi rejeitada.  Isto pode acontecer se algumas moedas da sua carteira já tiverem sido gastas, por exemplo, se utilizou uma cópia do wallet.dat e as moedas foram gastas na cópia, mas não marcadas como gastas aqui.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Quantia inválida</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>Warning: the wallet file could not be rewritten after encryption; it may still hold unencrypted keys.</source>
        <translation>Atenção: o ficheiro da carteira não pôde ser regravado após a encriptação; ainda pode conter chaves não encriptadas.</translation>
    </message>
    <message>
        <source>Warning: the database logs could not be cleared after encryption; they may still hold unencrypted keys.</source>
        <translation>Atenção: os registos da base de dados não puderam ser apagados após a encriptação; ainda podem conter chaves não encriptadas.</translation>
    </message>
    <message>
        <source>Any earlier backup of the wallet still holds its keys unencrypted: make a new backup and destroy the old ones.</source>
        <translation>Qualquer cópia de segurança anterior da carteira ainda contém as chaves não encriptadas: faça uma nova cópia de segurança e destrua as antigas.</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Esta mensagem de ajuda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: mosVantrel.conf)</source>
        <translation>Especificar o ficheiro de configuração (predefinição: mosVantrel.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: mosVantreld.pid)</source>
        <translation>Especificar o ficheiro pid (predefinição: mosVantreld.pid)</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Especificar o ficheiro da carteira (dentro do diretório de dados)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Tamanho da cache da base de dados em megabytes (predefinição: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Tamanho do registo em disco da base de dados em megabytes (predefinição: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Tempo limite de ligação em milissegundos (predefinição: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Ligar através de proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Versão do proxy socks a utilizar (4-5, predefinição: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Utilizar o proxy para chegar aos serviços ocultos do tor (predefinição: o mesmo de -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permitir pesquisas de DNS para -addnode, -seednode e -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 56740 or testnet: 46740)</source>
        <translation>Aceitar ligações na &lt;port&gt; (predefinição: 56740 ou rede de testes: 46740)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Manter no máximo &lt;n&gt; ligações com pares (predefinição: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Adicionar um nó ao qual se ligar e tentar manter a ligação aberta</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Ligar apenas ao(s) nó(s) indicado(s)</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Ligar a um nó para obter endereços de pares e desligar</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Especificar o seu próprio endereço público</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Ligar apenas a nós da rede &lt;net&gt; (IPv4, IPv6 ou Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descobrir o próprio endereço IP (predefinição: 1 ao aceitar ligações e sem -externalip)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Aceitar ligações de fora (predefinição: 1 se não houver -proxy nem -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Vincular ao endereço indicado. Utilize a notação [host]:porta para IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Encontrar pares através de consulta DNS (predefinição: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Fazer staking das suas moedas para apoiar a rede e ganhar recompensas (predefinição: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizar a hora com outros nós. Desative se a hora do seu sistema for exata, por exemplo, sincronizado com NTP (predefinição: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Política de pontos de controlo sincronizados (predefinição: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Limite para desligar pares com mau comportamento (predefinição: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Segundos durante os quais pares com mau comportamento não podem voltar a ligar-se (predefinição: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Buffer máximo de receção por ligação, &lt;n&gt;*1000 bytes (predefinição: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Buffer máximo de envio por ligação, &lt;n&gt;*1000 bytes (predefinição: 1000)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Desanexar as bases de dados de blocos e de endereços. Aumenta o tempo de encerramento (predefinição: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Taxa por KB a adicionar às transações que envia</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Aceitar comandos da linha de comando e JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Utilizar a rede de testes</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostrar informações adicionais de depuração. Implica todas as outras opções -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostrar informações adicionais de depuração da rede</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Prefixar a saída de depuração com data e hora</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Reduzir o ficheiro debug.log ao iniciar o cliente (predefinição: 1 sem -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Enviar informações de rastreamento/depuração à consola em vez do ficheiro debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nome de utilizador para ligações JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Palavra-passe para ligações JSON-RPC</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permitir ligações JSON-RPC a partir do endereço IP especificado</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt;</source>
        <translation>Enviar comandos ao nó em execução em &lt;ip&gt;</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Executar um comando quando o melhor bloco mudar (%s em cmd é substituído pelo hash do bloco)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Executar um comando quando uma transação da carteira mudar (%s em cmd é substituído pelo TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Exigir confirmações para o troco (predefinição: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Obrigar os scripts de transação a utilizar operadores PUSH canónicos (predefinição: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Executar um comando quando um alerta relevante for recebido (%s em cmd é substituído pela mensagem)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Atualizar a carteira para o formato mais recente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Definir o tamanho do conjunto de chaves como &lt;n&gt; (predefinição: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Reexaminar a cadeia de blocos à procura de transações da carteira que estejam em falta</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tentar recuperar chaves privadas de um wallet.dat corrompido</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Quantos blocos verificar ao iniciar (predefinição: 2500, 0 = todos)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Rigor da verificação de blocos (0-6, predefinição: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importar blocos de um ficheiro blk000?.dat externo</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Tamanho mínimo do bloco em bytes (predefinição: 0)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Tamanho máximo de transações de alta prioridade/baixa taxa em bytes (predefinição: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Utilizar o OpenSSL (https) para ligações JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Ficheiro de certificado do servidor (predefinição: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Chave privada do servidor (predefinição: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifras aceites (predefinição: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opções de criação de blocos:</translation>
    </message>
    <message>
        <source>SSL options: (see the Caldrix Wiki for SSL setup instructions)</source>
        <translation>Opções de SSL: (veja a wiki do Caldrix para instruções de configuração do SSL)</translation>
    </message>
    <message>
        <source>mosVantrel</source>
        <translation>mosVantrel</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Quantia inválida para -paytxfee=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Atenção: -paytxfee está definido com um valor muito alto! Esta é a taxa que pagará ao enviar uma transação.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Quantia inválida para -mininput=&lt;amount&gt;: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>A carteira %s fica fora do diretório de dados %s.</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  mosVantrel is probably already running.</source>
        <translation>Não foi possível bloquear o diretório de dados %s.  O mosVantrel provavelmente já está em execução.</translation>
    </message>
    <message>
        <source>Invalid port for %s: &apos;%s&apos; (allowed are 1 to 65535)</source>
        <translation>Porta inválida para %s: &apos;%s&apos; (permitido de 1 a 65535)</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>A verificar a integridade da base de dados...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Erro ao inicializar o ambiente da base de dados %s! Para recuperar, FAÇA UMA CÓPIA DE SEGURANÇA DESTE DIRETÓRIO e depois remova tudo dele, exceto o wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Versão de proxy -socks desconhecida solicitada: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Rede desconhecida especificada em -onlynet: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Endereço -proxy inválido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Endereço -tor inválido: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Não foi possível resolver o endereço -bind: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Não foi possível escutar em nenhuma porta. Utilize -listen=0 se é isso que pretende.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Não foi possível resolver o endereço -externalip: &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Quantia inválida para -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Não foi possível assinar o ponto de controlo; checkpointkey errada?
</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>A carregar o índice de blocos...</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Erro ao carregar blkindex.dat</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>A importar o ficheiro de dados da cadeia de blocos.</translation>
    </message>
    <message>
        <source>Cannot open block file %s for import</source>
        <translation>Não foi possível abrir o ficheiro de blocos %s para importação</translation>
    </message>
    <message>
        <source>No blocks were imported from the -loadblock files</source>
        <translation>Nenhum bloco foi importado dos ficheiros -loadblock</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>A importar o ficheiro de inicialização da cadeia de blocos.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>A carregar endereços...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Erro: não foi possível iniciar o nó</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Carregamento concluído</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Erro ao carregar wallet.dat: carteira corrompida</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Atenção: erro ao ler o wallet.dat! Todas as chaves foram lidas corretamente, mas dados de transações ou entradas do livro de endereços podem estar em falta ou incorretos.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of mosVantrel</source>
        <translation>Erro ao carregar wallet.dat: a carteira exige uma versão mais recente do mosVantrel</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart mosVantrel to complete</source>
        <translation>A carteira teve de ser regravada: reinicie o mosVantrel para concluir</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Erro ao carregar wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Não é possível reverter a carteira para uma versão anterior</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Não foi possível gravar o endereço predefinido</translation>
    </message>
    <message>
        <source>Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation>Atenção: wallet.dat corrompido, dados recuperados! O wallet.dat original foi guardado como wallet.{timestamp}.bak em %s; se o seu saldo ou as suas transações estiverem incorretos, restaure uma cópia de segurança.</translation>
    </message>
    <message>
        <source>wallet.dat corrupt, salvage failed</source>
        <translation>wallet.dat corrompido, a recuperação falhou</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>A carregar a carteira...</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Tem de definir rpcpassword=&lt;password&gt; no ficheiro de configuração:
%s
Se o ficheiro não existir, crie-o com permissão de leitura apenas para o dono.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Para utilizar a opção %s</translation>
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
        <translation>%s, tem de definir um rpcpassword no ficheiro de configuração:
 %s
Recomenda-se utilizar a seguinte palavra-passe aleatória:
rpcuser=mosVantrelrpc
rpcpassword=%s
(não precisa de memorizar esta palavra-passe)
O nome de utilizador e a palavra-passe NÃO PODEM ser iguais.
Se o ficheiro não existir, crie-o com permissão de leitura apenas para o dono.
Também é recomendável definir alertnotify para ser avisado de problemas;
por exemplo: alertnotify=echo %%s | mail -s &quot;mosVantrel Alert&quot; admin@example.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Ocorreu um erro ao configurar a porta RPC %u para escutar em IPv6; a utilizar IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Ocorreu um erro ao configurar a porta RPC %u para escutar em IPv4: %s</translation>
    </message>
    <message>
        <source>Specify data directory (default: ~/.mosVantrel)</source>
        <translation>Especificar o diretório de dados (predefinição: ~/.mosVantrel)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 or testnet: 1)</source>
        <translation>Encontrar pares através de IRC (predefinição: 0 ou rede de testes: 1)</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0)</source>
        <translation>Ao criar transações, ignorar entradas com valor menor que este (predefinição: 0)</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 22246 or testnet: 22245)</source>
        <translation>Aceitar ligações JSON-RPC na &lt;port&gt; (predefinição: 22246 ou rede de testes: 22245)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 1000000)</source>
        <translation>Tamanho máximo do bloco em bytes (predefinição: 1000000)</translation>
    </message>
    <message>
        <source>The block file %s is damaged: %s. Restore the data directory from a backup, or remove the block files (blk0001.dat and the following ones) together with the block index database %s, so that the block chain is downloaded again.</source>
        <translation>O ficheiro de blocos %s está danificado: %s. Restaure o diretório de dados a partir de uma cópia de segurança, ou remova os ficheiros de blocos (blk0001.dat e os seguintes) juntamente com a base de dados do índice de blocos %s, para que a cadeia de blocos seja transferida de novo.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be used: %s. Restore the data directory from a backup, or remove %s together with the block files (blk0001.dat and the following ones), so that the block chain is downloaded again.</source>
        <translation>A base de dados do índice de blocos %s não pode ser usada: %s. Restaure o diretório de dados a partir de uma cópia de segurança, ou remova %s juntamente com os ficheiros de blocos (blk0001.dat e os seguintes), para que a cadeia de blocos seja transferida de novo.</translation>
    </message>
    <message>
        <source>The disk that holds the data directory %s has too little space left: %llu kB free, at least %llu kB are needed. Free some space and start mosVantrel again.</source>
        <translation>O disco que contém a pasta de dados %s tem pouco espaço livre: %llu kB livres, são precisos pelo menos %llu kB. Liberte espaço e volte a iniciar o mosVantrel.</translation>
    </message>
    <message>
        <source>The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.</source>
        <translation>A rpcpassword indicada é igual ao rpcuser, o que não é permitido: escolha outra.</translation>
    </message>
    <message>
        <source>Warning: %u of the wallet&apos;s keys are damaged and cannot sign; restore the wallet from a backup.</source>
        <translation>Atenção: %u das chaves da carteira estão danificadas e não podem assinar; restaure a carteira a partir de uma cópia de segurança.</translation>
    </message>
    <message>
        <source>The wallet file %s is a link to %s, which does not exist. No new wallet is made in its place: restore what the link points to, or remove the link to start a new wallet.</source>
        <translation>O ficheiro da carteira %s é uma ligação para %s, que não existe. Não é criada uma carteira nova no seu lugar: restaure o destino da ligação, ou remova a ligação para começar uma carteira nova.</translation>
    </message>
    <message>
        <source>Cannot read and write the wallet file %s: %s</source>
        <translation>Não é possível ler e gravar o ficheiro da carteira %s: %s</translation>
    </message>
</context>
</TS>
