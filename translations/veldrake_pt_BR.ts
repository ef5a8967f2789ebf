<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileText</name>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>outro programa está com o arquivo aberto</translation>
    </message>
    <message>
        <source>it is not a regular file but the Windows device &apos;%1&apos;</source>
        <translation>não é um arquivo comum, e sim o dispositivo do Windows &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>o arquivo ficaria maior do que o sistema permite</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;, which does not exist</source>
        <translation>é um link simbólico para &apos;%1&apos;, que não existe</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>não é um arquivo comum, e sim %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the working folder no longer exists</source>
        <translation>a pasta de trabalho não existe mais</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; no longer exists</source>
        <translation>a pasta de trabalho &apos;%1&apos; não existe mais</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in the shared folder &apos;%1&apos;, and such a link is not followed</source>
        <translation>é um link simbólico que outro usuário criou na pasta compartilhada &apos;%1&apos;, e um link assim não é seguido</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>o programa está terminando</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: %3</source>
        <translation>não é possível gravar %1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>a pasta &apos;%1&apos; não existe</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; is read-only</source>
        <translation>a pasta de trabalho &apos;%1&apos; é somente leitura</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; is read-only</source>
        <translation>a pasta &apos;%1&apos; é somente leitura</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>nenhum nome de arquivo foi dado</translation>
    </message>
    <message>
        <source>there is no image to write</source>
        <translation>não há nenhuma imagem para gravar</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>não há nome livre para um arquivo temporário ao lado</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>o arquivo não pôde ser gravado por inteiro</translation>
    </message>
    <message>
        <source>the mode of the file it replaces cannot be kept</source>
        <translation>as permissões do arquivo que ele substitui não podem ser mantidas</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nada foi gravado</translation>
    </message>
    <message>
        <source>every name up to &apos;%1&apos; is taken</source>
        <translation>todos os nomes até &apos;%1&apos; estão ocupados</translation>
    </message>
    <message>
        <source>the bitmap&apos;s run-length codes leave some pixels unset</source>
        <translation>os códigos de comprimento de sequência do bitmap deixam pixels sem valor</translation>
    </message>
    <message>
        <source>the file is damaged (a block of unknown kind, 0x%1, where the next block or the end of the picture belongs)</source>
        <translation>o arquivo está danificado (um bloco de tipo desconhecido, 0x%1, onde deveria vir o próximo bloco ou o fim da imagem)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>é uma pasta, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1)</source>
        <translation>o arquivo está danificado ou cortado (%1)</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>a imagem não pôde ser decodificada</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>não é possível ler a imagem &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está cortado</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>a imagem não tem pixels</translation>
    </message>
    <message>
        <source>not a picture in a format this tool reads</source>
        <translation>não é uma imagem em um formato que esta ferramenta lê</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)</source>
        <translation>a imagem é grande demais (%1 x %2 pixels; são aceitos no máximo %3 MB de pixels)</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>a textura</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>a prévia</translation>
    </message>
    <message>
        <source>a TGA picture with a colour map, which this tool does not read</source>
        <translation>uma imagem TGA com paleta de cores, que esta ferramenta não lê</translation>
    </message>
    <message>
        <source>a TGA picture of %1 bits per pixel, which this tool does not read</source>
        <translation>uma imagem TGA de %1 bits por pixel, que esta ferramenta não lê</translation>
    </message>
    <message>
        <source>a TGA picture with interleaved rows, which this tool does not read</source>
        <translation>uma imagem TGA com linhas entrelaçadas, que esta ferramenta não lê</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>a imagem é grande demais</translation>
    </message>
    <message>
        <source>the file is damaged (a run goes past the last pixel)</source>
        <translation>o arquivo está danificado (uma sequência passa do último pixel)</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: the %3 &apos;%4&apos; written with it is that file too</source>
        <translation>não é possível gravar %1 &apos;%2&apos;: o arquivo gravado junto (%3 &apos;%4&apos;) é esse mesmo arquivo</translation>
    </message>
</context>
<context>
    <name>InWorldShape</name>
    <message>
        <source>The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly.</source>
        <translation>O mundo armazena um mapa sculpt acima de 128 x 128 pixels com perda e o lê em 128 x 128, então seus pontos só podem ser aproximados; um mapa de 64 x 64 dá os mesmos 33 x 33 pontos sem perda.</translation>
    </message>
    <message>
        <source>The world stores this map losslessly and builds exactly these points.</source>
        <translation>O mundo armazena este mapa sem perda e constrói exatamente estes pontos.</translation>
    </message>
    <message>
        <source>Warning: the surface is almost flat (total area %1, below %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Aviso: a superfície é quase plana (área total %1, abaixo de %2), então o mundo desenha uma esfera provisória no lugar dela.</translation>
    </message>
    <message>
        <source>Warning: the surface is far too large (total area %1, above %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Aviso: a superfície é grande demais (área total %1, acima de %2), então o mundo desenha uma esfera provisória no lugar dela.</translation>
    </message>
    <message>
        <source>Level %1: %2 x %3 = %4 points, %5 triangles, %6.</source>
        <translation>Nível %1: %2 x %3 = %4 pontos, %5 triângulos, %6.</translation>
    </message>
    <message>
        <source>approximate</source>
        <translation>aproximado</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exato</translation>
    </message>
    <message>
        <source>Height departure from the texture: largest %1, mean %2 prim units%3.</source>
        <translation>Desvio de altura em relação à textura: máximo %1, médio %2 unidades de prim%3.</translation>
    </message>
    <message>
        <source> (%1 pixels lie off the surface)</source>
        <translation> (%1 pixels ficam fora da superfície)</translation>
    </message>
    <message>
        <source>No pixel of the texture lies on the surface, so its height departure cannot be measured.</source>
        <translation>Nenhum pixel da textura fica sobre a superfície, então o desvio de altura não pode ser medido.</translation>
    </message>
</context>
<context>
    <name>RuntimeFailure</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
</context>
<context>
    <name>SculptMesh</name>
    <message>
        <source>the sculpt map is empty</source>
        <translation>o mapa sculpt está vazio</translation>
    </message>
    <message>
        <source>there is no level of detail %1: the levels run from %2 to %3</source>
        <translation>não há nível de detalhe %1: os níveis vão de %2 a %3</translation>
    </message>
    <message>
        <source>the sculpt map of %1 x %2 pixels is too small for a shape: the world needs at least 16 pixels</source>
        <translation>o mapa sculpt de %1 x %2 pixels é pequeno demais para uma forma: o mundo precisa de pelo menos 16 pixels</translation>
    </message>
</context>
<context>
    <name>UploadText</name>
    <message>
        <source>the picture has no pixels</source>
        <translation>a imagem não tem pixels</translation>
    </message>
    <message>
        <source>the grid must have %1 to %2 points on the long side, not %3</source>
        <translation>a grade deve ter de %1 a %2 pontos no lado maior, não %3</translation>
    </message>
    <message>
        <source>the largest error must be a fraction of the depth from 0 to 1, not %1</source>
        <translation>o erro máximo deve ser uma fração da profundidade de 0 a 1, não %1</translation>
    </message>
    <message>
        <source>the high level must have %1 to %2 triangles, not %3</source>
        <translation>o nível alto deve ter de %1 a %2 triângulos, não %3</translation>
    </message>
    <message>
        <source>the width must be more than 0 and at most %1 metres, not %2</source>
        <translation>a largura deve ser maior que 0 e de no máximo %1 metros, não %2</translation>
    </message>
    <message>
        <source>the depth must be more than 0 and at most %1 metres, not %2</source>
        <translation>a profundidade deve ser maior que 0 e de no máximo %1 metros, não %2</translation>
    </message>
    <message>
        <source>the base must be 0 to %1 metres, not %2</source>
        <translation>a base deve ser de 0 a %1 metros, não %2</translation>
    </message>
    <message>
        <source>the mesh file name must end in .dae after a name: &apos;%1&apos;</source>
        <translation>o nome do arquivo de malha deve terminar em .dae após um nome: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>a malha</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>a textura da face</translation>
    </message>
    <message>
        <source>height field</source>
        <translation>o campo de alturas</translation>
    </message>
    <message>
        <source>%1 level &apos;%2&apos;: %3 triangles, %4 vertices, largest error %5 % of the depth, %6 bytes to upload</source>
        <translation>nível %1 &apos;%2&apos;: %3 triângulos, %4 vértices, erro máximo %5 % da profundidade, %6 bytes para enviar</translation>
    </message>
    <message>
        <source>physics &apos;%1&apos;: %2 triangles</source>
        <translation>física &apos;%1&apos;: %2 triângulos</translation>
    </message>
    <message>
        <source>estimated download weight %1 (radius %2 m); the world decides, and counts an unscripted mesh as at least 0.5</source>
        <translation>peso de download estimado %1 (raio %2 m); o mundo decide, e conta uma malha sem scripts como pelo menos 0.5</translation>
    </message>
</context>
<context>
    <name>veldrake::InWorldWindow</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exportar malha</translation>
    </message>
    <message>
        <source>Save Face Texture</source>
        <translation>Salvar textura da face</translation>
    </message>
    <message>
        <source>No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the shape the world builds from the texture appears here.</source>
        <translation>Nenhuma textura para mostrar. Clique em um dos botões Gerar na janela do VELDRAKE e a forma que o mundo constrói a partir da textura aparece aqui.</translation>
    </message>
    <message>
        <source>Physics shape: a box of %1 triangles over the mesh. Estimated download weight of the whole mesh %2; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 is the box&apos;s triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.</extracomment>
        <translation>Forma física: uma caixa de %1 triângulos sobre a malha. Peso de download estimado da malha inteira %2; o mundo decide, e conta uma malha sem scripts como pelo menos 0.5.</translation>
    </message>
    <message>
        <source>High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nível alto: %1 triângulos, %2 vértices, erro máximo %3 % da profundidade. Peso de download estimado da malha inteira %4; o mundo decide, e conta uma malha sem scripts como pelo menos 0.5.</translation>
    </message>
    <message>
        <source>Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nível médio: %1 triângulos, %2 vértices, erro máximo %3 % da profundidade. Peso de download estimado da malha inteira %4; o mundo decide, e conta uma malha sem scripts como pelo menos 0.5.</translation>
    </message>
    <message>
        <source>Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nível baixo: %1 triângulos, %2 vértices, erro máximo %3 % da profundidade. Peso de download estimado da malha inteira %4; o mundo decide, e conta uma malha sem scripts como pelo menos 0.5.</translation>
    </message>
    <message>
        <source>Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nível mais baixo: %1 triângulos, %2 vértices, erro máximo %3 % da profundidade. Peso de download estimado da malha inteira %4; o mundo decide, e conta uma malha sem scripts como pelo menos 0.5.</translation>
    </message>
    <message>
        <source>&amp;Sculpt</source>
        <translation>Prim e&amp;sculpido</translation>
    </message>
    <message>
        <source>&amp;Mesh to upload</source>
        <translation>&amp;Malha para enviar</translation>
    </message>
    <message>
        <source>&amp;Level of detail:</source>
        <translation>&amp;Nível de detalhe:</translation>
    </message>
    <message>
        <source>%1 (far off)</source>
        <translation>%1 (longe)</translation>
    </message>
    <message>
        <source>%1 (close by)</source>
        <translation>%1 (perto)</translation>
    </message>
    <message>
        <source>High (close by)</source>
        <translation>Alto (perto)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowest (far off)</source>
        <translation>Mais baixo (longe)</translation>
    </message>
    <message>
        <source>Physics shape</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>&amp;Wire on top</source>
        <translation>&amp;Aramado por cima</translation>
    </message>
    <message>
        <source>Show the &amp;picture</source>
        <translation>Mostrar a &amp;imagem</translation>
    </message>
    <message>
        <source>&amp;Export mesh...</source>
        <translation>&amp;Exportar malha...</translation>
    </message>
    <message>
        <source>Save face &amp;texture...</source>
        <translation>Salvar &amp;textura da face...</translation>
    </message>
    <message>
        <source>The shape the world builds from the sculpt texture, lit from over your left shoulder; faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the keyboard, the arrow keys turn it and + and - zoom.</source>
        <translation>A forma que o mundo constrói a partir da textura sculpt, iluminada por cima do seu ombro esquerdo; as faces vistas por dentro aparecem em vermelho. Arraste para girá-la e use a roda para o zoom; no teclado, as setas a giram e + e - dão zoom.</translation>
    </message>
    <message>
        <source>Shaded in-world shape</source>
        <translation>Forma sombreada no mundo</translation>
    </message>
    <message>
        <source>Show the shape the world builds from the sculpt texture.</source>
        <translation>Mostrar a forma que o mundo constrói a partir da textura sculpt.</translation>
    </message>
    <message>
        <source>Sculpt</source>
        <translation>Prim esculpido</translation>
    </message>
    <message>
        <source>Show the mesh to upload instead, made from the picture itself: up to thousands of triangles, closest where the relief needs them, in four levels of detail and a physics shape.</source>
        <translation>Mostrar em vez disso a malha para enviar, feita a partir da própria imagem: até milhares de triângulos, mais densos onde o relevo precisa, em quatro níveis de detalhe e uma forma física.</translation>
    </message>
    <message>
        <source>Mesh to upload</source>
        <translation>Malha para enviar</translation>
    </message>
    <message>
        <source>The level of detail the world builds the shape at: 3 close by, at most 33 x 33 points, then fewer as it is seen from farther off, down to 7 x 7 at 0.</source>
        <translation>O nível de detalhe em que o mundo constrói a forma: 3 de perto, no máximo 33 x 33 pontos, e depois menos quanto mais longe é vista, até 7 x 7 em 0.</translation>
    </message>
    <message>
        <source>Level of detail</source>
        <translation>Nível de detalhe</translation>
    </message>
    <message>
        <source>The level of the mesh to upload that the world shows at each distance, from high close by to lowest far off, or the box the world uses for collisions.</source>
        <translation>O nível da malha para enviar que o mundo mostra a cada distância, do alto de perto ao mais baixo de longe, ou a caixa que o mundo usa para colisões.</translation>
    </message>
    <message>
        <source>Level of the mesh</source>
        <translation>Nível da malha</translation>
    </message>
    <message>
        <source>Draw the edges of the world&apos;s triangles over the shaded faces.</source>
        <translation>Desenhar as arestas dos triângulos do mundo sobre as faces sombreadas.</translation>
    </message>
    <message>
        <source>Wire on top</source>
        <translation>Aramado por cima</translation>
    </message>
    <message>
        <source>Lay the picture on the shape where the world&apos;s texture coordinates put it, as the world shows the face texture.</source>
        <translation>Colocar a imagem sobre a forma onde as coordenadas de textura do mundo a põem, como o mundo mostra a textura da face.</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Mostrar a imagem</translation>
    </message>
    <message>
        <source>Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. In the viewer&apos;s uploader, load each level from its file and the physics from NAME_PHYS.dae.</source>
        <translation>Gravar a malha para enviar como arquivos COLLADA: NAME.dae e seus níveis NAME_LOD2, NAME_LOD1, NAME_LOD0, a forma física NAME_PHYS e a textura da face NAME.png. No envio do visualizador, carregue cada nível do seu arquivo e a física de NAME_PHYS.dae.</translation>
    </message>
    <message>
        <source>Export mesh</source>
        <translation>Exportar malha</translation>
    </message>
    <message>
        <source>Save the picture as the face texture of the sculpted prim: a PNG that lines up with the relief when it is laid on the prim&apos;s face at repeats 1 and offset 0.</source>
        <translation>Salvar a imagem como textura da face do prim esculpido: um PNG que se alinha com o relevo quando aplicado na face do prim com repetições 1 e deslocamento 0.</translation>
    </message>
    <message>
        <source>Save face texture</source>
        <translation>Salvar textura da face</translation>
    </message>
    <message>
        <source>What the world builds from this texture or this mesh: its points or triangles, how far they depart from the relief, and what it will cost.</source>
        <translation>O que o mundo constrói a partir desta textura ou desta malha: seus pontos ou triângulos, quanto se afastam do relevo e quanto vai custar.</translation>
    </message>
    <message>
        <source>In-world figures</source>
        <translation>Números no mundo</translation>
    </message>
    <message>
        <source>The world builds no shape from this texture: %1.</source>
        <translation>O mundo não constrói nenhuma forma a partir desta textura: %1.</translation>
    </message>
    <message>
        <source>No mesh to upload can be made of this picture: %1.</source>
        <translation>Não é possível fazer uma malha para enviar com esta imagem: %1.</translation>
    </message>
    <message>
        <source>Making the mesh to upload from the picture...</source>
        <translation>Fazendo a malha para enviar a partir da imagem...</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>COLLADA mesh (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.dae&quot;.</extracomment>
        <translation>Malha COLLADA (%1)</translation>
    </message>
    <message>
        <source>The mesh was not exported: a mesh to upload is written as a .dae file, and &quot;%1&quot; ends otherwise. Export it again under a name ending in .dae.</source>
        <translation>A malha não foi exportada: uma malha para enviar é gravada como arquivo .dae, e &quot;%1&quot; termina de outro jeito. Exporte-a de novo com um nome terminado em .dae.</translation>
    </message>
    <message>
        <source>These files of the mesh are there already, and exporting replaces them:
%1

Replace them?</source>
        <translation>Estes arquivos da malha já existem, e exportar os substitui:
%1

Substituí-los?</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>A malha não foi exportada.
%1</translation>
    </message>
    <message>
        <source>Exported %1 with its levels, its physics shape and its face texture beside it. In the viewer&apos;s uploader load each level &quot;from file&quot; and the physics &quot;from file&quot; with %2.</source>
        <translation>%1 exportado, com seus níveis, sua forma física e sua textura da face ao lado. No envio do visualizador, carregue cada nível &quot;do arquivo&quot; e a física &quot;do arquivo&quot; com %2.</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.png&quot;.</extracomment>
        <translation>Imagem PNG (%1)</translation>
    </message>
    <message>
        <source>The face texture was not saved: it is saved as a .png file, and &quot;%1&quot; ends otherwise. Save it again under a name ending in .png.</source>
        <translation>A textura da face não foi salva: ela é salva como arquivo .png, e &quot;%1&quot; termina de outro jeito. Salve-a de novo com um nome terminado em .png.</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>a textura da face</translation>
    </message>
    <message>
        <source>The face texture was not saved.
%1</source>
        <translation>A textura da face não foi salva.
%1</translation>
    </message>
    <message>
        <source>Saved the face texture as %1. Laid on the sculpted prim&apos;s face at repeats 1 and offset 0, it lines up with the relief.</source>
        <translation>Textura da face salva como %1. Aplicada na face do prim esculpido com repetições 1 e deslocamento 0, ela se alinha com o relevo.</translation>
    </message>
    <message>
        <source>In-world shape</source>
        <translation>Forma no mundo</translation>
    </message>
</context>
<context>
    <name>veldrake::MainWindow</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of patterns, &quot;*.bmp *.gif ...&quot;.</extracomment>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>24-bit bitmap (%1)</source>
        <extracomment>Save dialog filters; %1 is the pattern of the format&apos;s ending, &quot;*.bmp&quot;.</extracomment>
        <translation>Bitmap de 24 bits (%1)</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <translation>Imagem PNG (%1)</translation>
    </message>
    <message>
        <source>TGA picture (%1)</source>
        <translation>Imagem TGA (%1)</translation>
    </message>
    <message>
        <source>The picture was taken; these dropped files are not pictures and were left out: %1.</source>
        <translation>A imagem foi aceita; estes arquivos soltados não são imagens e foram deixados de fora: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.</source>
        <translation>
            <numerusform>A imagem foi aceita; estes arquivos soltados não são imagens e foram deixados de fora: %1 e mais %n.</numerusform>
            <numerusform>A imagem foi aceita; estes arquivos soltados não são imagens e foram deixados de fora: %1 e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Save Texture As</source>
        <translation>Salvar textura como</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>A imagem da área de transferência não pode ser lida: está danificada ou é grande demais. A imagem mostrada é mantida.</translation>
    </message>
    <message>
        <source>The dropped picture cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>A imagem soltada não pode ser lida: está danificada ou é grande demais. A imagem mostrada é mantida.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture or a picture file, then press &quot;Paste image =&gt;&quot; again.</source>
        <translation>A área de transferência não tem nenhuma imagem. Copie uma imagem ou um arquivo de imagem e clique de novo em &quot;Colar imagem =&gt;&quot;.</translation>
    </message>
    <message>
        <source>The texture was not saved.
%1</source>
        <translation>A textura não foi salva.
%1</translation>
    </message>
    <message>
        <source>Saved !</source>
        <translation>Salva!</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salva como %1</translation>
    </message>
    <message>
        <source>The texture was not saved: a texture is saved as a .bmp, .png or .tga file, and &quot;%1&quot; ends otherwise. Save it again under one of these endings.</source>
        <translation>A textura não foi salva: uma textura é salva como arquivo .bmp, .png ou .tga, e &quot;%1&quot; termina de outro jeito. Salve-a de novo com uma dessas extensões.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Generate 256 X256</source>
        <translation>Gerar 256 x 256</translation>
    </message>
    <message>
        <source>Generate 128 X 128</source>
        <translation>Gerar 128 x 128</translation>
    </message>
    <message>
        <source>Generate 64 X 64</source>
        <translation>Gerar 64 x 64</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Paste image =&gt;</source>
        <translation>Colar imagem =&gt;</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>inverter</translation>
    </message>
    <message>
        <source>Save Texture</source>
        <translation>Salvar textura</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versão %2</translation>
    </message>
    <message>
        <source>Says &quot;Saved !&quot; once the texture is written; point here then to see where.</source>
        <translation>Mostra &quot;Salva!&quot; quando a textura é gravada; aponte aqui depois para ver onde.</translation>
    </message>
    <message>
        <source>Take the picture on the clipboard, or a copied picture file, as the picture to convert (Ctrl+V). You can also drop a picture file on the window, or open one (Ctrl+O).</source>
        <translation>Usar a imagem da área de transferência, ou um arquivo de imagem copiado, como imagem a converter (Ctrl+V). Você também pode soltar um arquivo de imagem na janela, ou abrir um (Ctrl+O).</translation>
    </message>
    <message>
        <source>Tick to turn the relief inside out: dark parts of the picture stand high and light parts sink. Takes effect at the next Generate.</source>
        <translation>Marque para inverter o relevo: as partes escuras da imagem sobem e as claras afundam. Vale a partir do próximo Gerar.</translation>
    </message>
    <message>
        <source>Make a 64 x 64 sculpt texture and its relief from the picture. This is the size to upload: Second Life builds at most 33 x 33 points from any sculpt map, so 64 x 64 gives the whole shape and is stored without loss.</source>
        <translation>Fazer uma textura sculpt de 64 x 64 e seu relevo a partir da imagem. É o tamanho para enviar: o Second Life constrói no máximo 33 x 33 pontos a partir de qualquer mapa sculpt, então 64 x 64 dá a forma inteira e é armazenada sem perda.</translation>
    </message>
    <message>
        <source>Make a 128 x 128 sculpt texture and its relief from the picture. Second Life stores maps over 128 x 128 lossy when they are uploaded and reads at most 128 x 128 of a map, but builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Fazer uma textura sculpt de 128 x 128 e seu relevo a partir da imagem. O Second Life armazena com perda os mapas acima de 128 x 128 ao enviá-los e lê no máximo 128 x 128 de um mapa, mas constrói no máximo 33 x 33 pontos a partir de qualquer mapa: 64 x 64 dá a mesma forma, sem perda.</translation>
    </message>
    <message>
        <source>Make a 256 x 256 sculpt texture and its relief from the picture, for a finer preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, reads at most 128 x 128 of a map and builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Fazer uma textura sculpt de 256 x 256 e seu relevo a partir da imagem, para uma prévia mais fina. O Second Life armazena com perda os mapas acima de 128 x 128 ao enviá-los, lê no máximo 128 x 128 de um mapa e constrói no máximo 33 x 33 pontos a partir de qualquer mapa: 64 x 64 dá a mesma forma, sem perda.</translation>
    </message>
    <message>
        <source>End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first.</source>
        <translation>Sair do VELDRAKE (Ctrl+Q). Nada é perguntado: salve sua textura antes.</translation>
    </message>
    <message>
        <source>Picture to convert</source>
        <translation>Imagem a converter</translation>
    </message>
    <message>
        <source>Light parts of the picture stand high, dark parts lie deep; the other way round with invert ticked.</source>
        <translation>As partes claras da imagem sobem e as escuras ficam fundas; o contrário com &quot;inverter&quot; marcado.</translation>
    </message>
    <message>
        <source>Height legend: light is high, dark is deep</source>
        <translation>Legenda de alturas: claro é alto, escuro é fundo</translation>
    </message>
    <message>
        <source>Any picture will do: its colours are read as grey, from black, the deepest, to white, the highest.</source>
        <translation>Qualquer imagem serve: suas cores são lidas como cinza, do preto, o mais fundo, ao branco, o mais alto.</translation>
    </message>
    <message>
        <source>The result of the last Generate. Press New (Escape) to go back to the picture.</source>
        <translation>O resultado do último Gerar. Clique em &quot;Nova&quot; (Esc) para voltar à imagem.</translation>
    </message>
    <message>
        <source>The sculpt texture: red runs across the shape, green up it, blue is the height. Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C).</source>
        <translation>A textura sculpt: o vermelho corre pela largura da forma, o verde para cima, o azul é a altura. Salve-a e envie-a como mapa sculpt de um prim esculpido. Clique com o botão direito para salvá-la onde quiser (Ctrl+Shift+S) ou copiá-la (Ctrl+C).</translation>
    </message>
    <message>
        <source>Sculpt texture</source>
        <translation>Textura sculpt</translation>
    </message>
    <message>
        <source>Save the sculpt texture as a 24-bit bitmap named after the date and time, in the folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the format, use Save Texture As (Ctrl+Shift+S).</source>
        <translation>Salvar a textura sculpt como bitmap de 24 bits com o nome da data e da hora, na pasta de onde o VELDRAKE foi iniciado (Ctrl+S). Para escolher a pasta, o nome e o formato, use &quot;Salvar textura como&quot; (Ctrl+Shift+S).</translation>
    </message>
    <message>
        <source>The relief as a wireframe. Turn it with the slider below, tilt it with the slider on the right.</source>
        <translation>O relevo em aramado. Gire-o com o controle deslizante de baixo e incline-o com o da direita.</translation>
    </message>
    <message>
        <source>Relief preview</source>
        <translation>Prévia do relevo</translation>
    </message>
    <message>
        <source>Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Girar o relevo, de 0 a 360 graus. As setas o movem um grau, Page Up e Page Down dez, Home e End até cada ponta.</translation>
    </message>
    <message>
        <source>Turn the view</source>
        <translation>Girar a vista</translation>
    </message>
    <message>
        <source>Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Inclinar a vista, de 0 a 90 graus. As setas a movem um grau, Page Up e Page Down dez, Home e End até cada ponta.</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Inclinar a vista</translation>
    </message>
    <message>
        <source>Back to the picture, to change it or generate again (Escape).</source>
        <translation>Voltar à imagem, para trocá-la ou gerar de novo (Esc).</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels, %3 the scale shown, in percent (&quot;17&quot;).</extracomment>
        <translation>A imagem a converter: %1 x %2 pixels, mostrada a %3% para caber. Seus níveis de cinza viram as alturas, lidos da imagem inteira no tamanho dela. Abra uma (Ctrl+O), cole uma (Ctrl+V), solte um arquivo de imagem na janela ou indique uma ao iniciar: veldrake imagem.jpg</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels.</extracomment>
        <translation>A imagem a converter: %1 x %2 pixels, mostrada no tamanho dela. Seus níveis de cinza viram as alturas. Abra uma (Ctrl+O), cole uma (Ctrl+V), solte um arquivo de imagem na janela ou indique uma ao iniciar: veldrake imagem.jpg</translation>
    </message>
    <message>
        <source>Save Texture As...</source>
        <translation>Salvar textura como...</translation>
    </message>
    <message>
        <source>Copy Texture</source>
        <translation>Copiar textura</translation>
    </message>
    <message>
        <source>Show the in-world shape</source>
        <translation>Mostrar a forma no mundo</translation>
    </message>
    <message>
        <source>Open picture...</source>
        <translation>Abrir imagem...</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Colar imagem</translation>
    </message>
    <message>
        <source>This tool generates the embossed model and the Second Life sculpties texture from the picture of your choice. Your picture will be interpreted as a grey scale.</source>
        <translation>Esta ferramenta gera o modelo em relevo e a textura sculpt do Second Life a partir da imagem que você escolher. Sua imagem é lida em tons de cinza.</translation>
    </message>
</context>
</TS>
