<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FileText</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>別のプログラムがファイルを開いています</translation>
    </message>
    <message>
        <source>it is not a regular file but the Windows device &apos;%1&apos;</source>
        <translation>通常のファイルではなく Windows のデバイス &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切りました</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>ファイルがシステムの許す大きさを超えます</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;, which does not exist</source>
        <translation>存在しない &apos;%1&apos; へのシンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>通常のファイルではなく%1です</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the working folder no longer exists</source>
        <translation>作業フォルダーがもうありません</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; no longer exists</source>
        <translation>作業フォルダー &apos;%1&apos; がもうありません</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in the shared folder &apos;%1&apos;, and such a link is not followed</source>
        <translation>共有フォルダー &apos;%1&apos; に別のユーザーが作ったシンボリックリンクで、そのようなリンクはたどりません</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>プログラムが終了するところです</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: %3</source>
        <translation>%1 &apos;%2&apos; を書き込めません: %3</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>フォルダー &apos;%1&apos; がありません</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; is read-only</source>
        <translation>作業フォルダー &apos;%1&apos; は読み取り専用です</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; is read-only</source>
        <translation>フォルダー &apos;%1&apos; は読み取り専用です</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>there is no image to write</source>
        <translation>書き込む画像がありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>横に一時ファイルを置く空き名がありません</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>ファイルを最後まで書き込めませんでした</translation>
    </message>
    <message>
        <source>the mode of the file it replaces cannot be kept</source>
        <translation>置き換えるファイルのアクセス権を保てません</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>何も書き込まれませんでした</translation>
    </message>
    <message>
        <source>every name up to &apos;%1&apos; is taken</source>
        <translation>&apos;%1&apos; までの名前はすべて使われています</translation>
    </message>
    <message>
        <source>the bitmap&apos;s run-length codes leave some pixels unset</source>
        <translation>ビットマップのランレングス符号で値の決まらないピクセルがあります</translation>
    </message>
    <message>
        <source>the file is damaged (a block of unknown kind, 0x%1, where the next block or the end of the picture belongs)</source>
        <translation>ファイルが壊れています (次のブロックか画像の終わりがあるべき所に、不明な種類のブロック 0x%1 があります)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>画像ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1)</source>
        <translation>ファイルが壊れているか途中で切れています (%1)</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>画像をデコードできませんでした</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>画像 &apos;%1&apos; を読み込めません: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>画像にピクセルがありません</translation>
    </message>
    <message>
        <source>not a picture in a format this tool reads</source>
        <translation>このツールが読める形式の画像ではありません</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)</source>
        <translation>画像が大きすぎます (%1 x %2 ピクセル。受け付けるピクセルは最大 %3 MB です)</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>a TGA picture with a colour map, which this tool does not read</source>
        <translation>カラーマップ付きの TGA 画像で、このツールでは読めません</translation>
    </message>
    <message>
        <source>a TGA picture of %1 bits per pixel, which this tool does not read</source>
        <translation>1 ピクセル %1 ビットの TGA 画像で、このツールでは読めません</translation>
    </message>
    <message>
        <source>a TGA picture with interleaved rows, which this tool does not read</source>
        <translation>行がインターリーブされた TGA 画像で、このツールでは読めません</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>the file is damaged (a run goes past the last pixel)</source>
        <translation>ファイルが壊れています (ランが最後のピクセルを越えています)</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: the %3 &apos;%4&apos; written with it is that file too</source>
        <translation>%1 &apos;%2&apos; を書き込めません: 一緒に書き込む %3 &apos;%4&apos; が同じファイルです</translation>
    </message>
</context>
<context>
    <name>InWorldShape</name>
    <message>
        <source>The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly.</source>
        <translation>128 x 128 ピクセルを超えるスカルプトマップは非可逆で保存され 128 x 128 で読み込まれるため、点は近似にしかなりません。64 x 64 のマップなら同じ 33 x 33 点が劣化なしで得られます。</translation>
    </message>
    <message>
        <source>The world stores this map losslessly and builds exactly these points.</source>
        <translation>このマップは劣化なしで保存され、ワールドはまさにこれらの点を作ります。</translation>
    </message>
    <message>
        <source>Warning: the surface is almost flat (total area %1, below %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>警告: 表面がほぼ平ら (総面積 %1、%2 未満) なので、ワールドは代わりに仮の球を描きます。</translation>
    </message>
    <message>
        <source>Warning: the surface is far too large (total area %1, above %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>警告: 表面が大きすぎる (総面積 %1、%2 超) ため、ワールドは代わりに仮の球を描きます。</translation>
    </message>
    <message>
        <source>Level %1: %2 x %3 = %4 points, %5 triangles, %6.</source>
        <translation>レベル %1: %2 x %3 = %4 点、%5 三角形、%6。</translation>
    </message>
    <message>
        <source>approximate</source>
        <translation>近似</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>正確</translation>
    </message>
    <message>
        <source>Height departure from the texture: largest %1, mean %2 prim units%3.</source>
        <translation>テクスチャからの高さのずれ: 最大 %1、平均 %2 (プリム単位)%3。</translation>
    </message>
    <message>
        <source> (%1 pixels lie off the surface)</source>
        <translation> (%1 ピクセルは表面の外)</translation>
    </message>
    <message>
        <source>No pixel of the texture lies on the surface, so its height departure cannot be measured.</source>
        <translation>テクスチャのどのピクセルも表面上にないため、高さのずれは測れません。</translation>
    </message>
</context>
<context>
    <name>RuntimeFailure</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>添字が範囲外です</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>0 で除算しました</translation>
    </message>
</context>
<context>
    <name>SculptMesh</name>
    <message>
        <source>the sculpt map is empty</source>
        <translation>スカルプトマップが空です</translation>
    </message>
    <message>
        <source>there is no level of detail %1: the levels run from %2 to %3</source>
        <translation>詳細レベル %1 はありません。レベルは %2 から %3 までです</translation>
    </message>
    <message>
        <source>the sculpt map of %1 x %2 pixels is too small for a shape: the world needs at least 16 pixels</source>
        <translation>%1 x %2 ピクセルのスカルプトマップは形には小さすぎます。ワールドには最低 16 ピクセル必要です</translation>
    </message>
</context>
<context>
    <name>UploadText</name>
    <message>
        <source>the picture has no pixels</source>
        <translation>画像にピクセルがありません</translation>
    </message>
    <message>
        <source>the grid must have %1 to %2 points on the long side, not %3</source>
        <translation>グリッドの長辺の点の数は %1 から %2 でなければなりません (%3 ではなく)</translation>
    </message>
    <message>
        <source>the largest error must be a fraction of the depth from 0 to 1, not %1</source>
        <translation>最大誤差は深さに対する 0 から 1 の割合でなければなりません (%1 ではなく)</translation>
    </message>
    <message>
        <source>the high level must have %1 to %2 triangles, not %3</source>
        <translation>高レベルの三角形の数は %1 から %2 でなければなりません (%3 ではなく)</translation>
    </message>
    <message>
        <source>the width must be more than 0 and at most %1 metres, not %2</source>
        <translation>幅は 0 より大きく %1 メートル以下でなければなりません (%2 ではなく)</translation>
    </message>
    <message>
        <source>the depth must be more than 0 and at most %1 metres, not %2</source>
        <translation>深さは 0 より大きく %1 メートル以下でなければなりません (%2 ではなく)</translation>
    </message>
    <message>
        <source>the base must be 0 to %1 metres, not %2</source>
        <translation>土台は 0 から %1 メートルでなければなりません (%2 ではなく)</translation>
    </message>
    <message>
        <source>the mesh file name must end in .dae after a name: &apos;%1&apos;</source>
        <translation>メッシュのファイル名は名前の後に .dae で終わる必要があります: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>面テクスチャ</translation>
    </message>
    <message>
        <source>height field</source>
        <translation>高さフィールド</translation>
    </message>
    <message>
        <source>%1 level &apos;%2&apos;: %3 triangles, %4 vertices, largest error %5 % of the depth, %6 bytes to upload</source>
        <translation>%1 レベル &apos;%2&apos;: %3 三角形、%4 頂点、最大誤差は深さの %5 %、アップロード %6 バイト</translation>
    </message>
    <message>
        <source>physics &apos;%1&apos;: %2 triangles</source>
        <translation>物理 &apos;%1&apos;: %2 三角形</translation>
    </message>
    <message>
        <source>estimated download weight %1 (radius %2 m); the world decides, and counts an unscripted mesh as at least 0.5</source>
        <translation>推定ダウンロードウェイト %1 (半径 %2 m)。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます</translation>
    </message>
</context>
<context>
    <name>veldrake::InWorldWindow</name>
    <message>
        <source>Export Mesh</source>
        <translation>メッシュをエクスポート</translation>
    </message>
    <message>
        <source>Save Face Texture</source>
        <translation>面テクスチャを保存</translation>
    </message>
    <message>
        <source>No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the shape the world builds from the texture appears here.</source>
        <translation>表示するテクスチャがありません。VELDRAKE ウィンドウの生成ボタンのどれかを押すと、ワールドがテクスチャから作る形がここに表示されます。</translation>
    </message>
    <message>
        <source>Physics shape: a box of %1 triangles over the mesh. Estimated download weight of the whole mesh %2; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 is the box&apos;s triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.</extracomment>
        <translation>物理形状: メッシュを囲む %1 三角形のボックス。メッシュ全体の推定ダウンロードウェイト %2。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます。</translation>
    </message>
    <message>
        <source>High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>高レベル: %1 三角形、%2 頂点、最大誤差は深さの %3 %。メッシュ全体の推定ダウンロードウェイト %4。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます。</translation>
    </message>
    <message>
        <source>Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>中レベル: %1 三角形、%2 頂点、最大誤差は深さの %3 %。メッシュ全体の推定ダウンロードウェイト %4。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます。</translation>
    </message>
    <message>
        <source>Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>低レベル: %1 三角形、%2 頂点、最大誤差は深さの %3 %。メッシュ全体の推定ダウンロードウェイト %4。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます。</translation>
    </message>
    <message>
        <source>Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>最低レベル: %1 三角形、%2 頂点、最大誤差は深さの %3 %。メッシュ全体の推定ダウンロードウェイト %4。最終的にはワールドが決め、スクリプトのないメッシュは最低 0.5 と数えます。</translation>
    </message>
    <message>
        <source>&amp;Sculpt</source>
        <translation>スカルプト(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mesh to upload</source>
        <translation>アップロード用メッシュ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Level of detail:</source>
        <translation>詳細レベル(&amp;L):</translation>
    </message>
    <message>
        <source>%1 (far off)</source>
        <translation>%1 (遠く)</translation>
    </message>
    <message>
        <source>%1 (close by)</source>
        <translation>%1 (近く)</translation>
    </message>
    <message>
        <source>High (close by)</source>
        <translation>高 (近く)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowest (far off)</source>
        <translation>最低 (遠く)</translation>
    </message>
    <message>
        <source>Physics shape</source>
        <translation>物理形状</translation>
    </message>
    <message>
        <source>&amp;Wire on top</source>
        <translation>ワイヤーを重ねる(&amp;W)</translation>
    </message>
    <message>
        <source>Show the &amp;picture</source>
        <translation>画像を表示(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export mesh...</source>
        <translation>メッシュをエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Save face &amp;texture...</source>
        <translation>面テクスチャを保存(&amp;T)...</translation>
    </message>
    <message>
        <source>The shape the world builds from the sculpt texture, lit from over your left shoulder; faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the keyboard, the arrow keys turn it and + and - zoom.</source>
        <translation>ワールドがスカルプトテクスチャから作る形です。左肩の上から照らし、内側から見える面は赤く表示されます。ドラッグで回転、ホイールでズーム。キーボードでは矢印キーで回転、+ と - でズームします。</translation>
    </message>
    <message>
        <source>Shaded in-world shape</source>
        <translation>陰影付きのワールド内の形</translation>
    </message>
    <message>
        <source>Show the shape the world builds from the sculpt texture.</source>
        <translation>ワールドがスカルプトテクスチャから作る形を表示します。</translation>
    </message>
    <message>
        <source>Sculpt</source>
        <translation>スカルプト</translation>
    </message>
    <message>
        <source>Show the mesh to upload instead, made from the picture itself: up to thousands of triangles, closest where the relief needs them, in four levels of detail and a physics shape.</source>
        <translation>代わりに画像そのものから作るアップロード用メッシュを表示します。最大で数千の三角形を起伏が必要な所ほど密に置き、4 つの詳細レベルと物理形状を持ちます。</translation>
    </message>
    <message>
        <source>Mesh to upload</source>
        <translation>アップロード用メッシュ</translation>
    </message>
    <message>
        <source>The level of detail the world builds the shape at: 3 close by, at most 33 x 33 points, then fewer as it is seen from farther off, down to 7 x 7 at 0.</source>
        <translation>ワールドが形を作る詳細レベルです。近くでは 3 で最大 33 x 33 点、遠くから見るほど少なくなり、0 では 7 x 7 になります。</translation>
    </message>
    <message>
        <source>Level of detail</source>
        <translation>詳細レベル</translation>
    </message>
    <message>
        <source>The level of the mesh to upload that the world shows at each distance, from high close by to lowest far off, or the box the world uses for collisions.</source>
        <translation>距離ごとにワールドが表示するアップロード用メッシュのレベル (近くの高から遠くの最低まで)、またはワールドが衝突判定に使うボックスです。</translation>
    </message>
    <message>
        <source>Level of the mesh</source>
        <translation>メッシュのレベル</translation>
    </message>
    <message>
        <source>Draw the edges of the world&apos;s triangles over the shaded faces.</source>
        <translation>陰影付きの面の上にワールドの三角形の辺を描きます。</translation>
    </message>
    <message>
        <source>Wire on top</source>
        <translation>ワイヤーを重ねる</translation>
    </message>
    <message>
        <source>Lay the picture on the shape where the world&apos;s texture coordinates put it, as the world shows the face texture.</source>
        <translation>ワールドのテクスチャ座標が置く位置に画像を形に貼り、ワールドが面テクスチャを表示するとおりに見せます。</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. In the viewer&apos;s uploader, load each level from its file and the physics from NAME_PHYS.dae.</source>
        <translation>アップロード用メッシュを COLLADA ファイルとして書き出します: NAME.dae とそのレベル NAME_LOD2、NAME_LOD1、NAME_LOD0、物理形状 NAME_PHYS、面テクスチャ NAME.png。ビューアのアップローダーでは各レベルをそれぞれのファイルから、物理を NAME_PHYS.dae から読み込みます。</translation>
    </message>
    <message>
        <source>Export mesh</source>
        <translation>メッシュをエクスポート</translation>
    </message>
    <message>
        <source>Save the picture as the face texture of the sculpted prim: a PNG that lines up with the relief when it is laid on the prim&apos;s face at repeats 1 and offset 0.</source>
        <translation>画像をスカルプトプリムの面テクスチャとして保存します。繰り返し 1、オフセット 0 でプリムの面に貼ると起伏に重なる PNG です。</translation>
    </message>
    <message>
        <source>Save face texture</source>
        <translation>面テクスチャを保存</translation>
    </message>
    <message>
        <source>What the world builds from this texture or this mesh: its points or triangles, how far they depart from the relief, and what it will cost.</source>
        <translation>このテクスチャやメッシュからワールドが作るもの: 点や三角形の数、起伏からのずれ、そしてコストです。</translation>
    </message>
    <message>
        <source>In-world figures</source>
        <translation>ワールド内の数値</translation>
    </message>
    <message>
        <source>The world builds no shape from this texture: %1.</source>
        <translation>ワールドはこのテクスチャから形を作りません: %1。</translation>
    </message>
    <message>
        <source>No mesh to upload can be made of this picture: %1.</source>
        <translation>この画像からはアップロード用メッシュを作れません: %1。</translation>
    </message>
    <message>
        <source>Making the mesh to upload from the picture...</source>
        <translation>画像からアップロード用メッシュを作っています...</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>COLLADA mesh (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.dae&quot;.</extracomment>
        <translation>COLLADA メッシュ (%1)</translation>
    </message>
    <message>
        <source>The mesh was not exported: a mesh to upload is written as a .dae file, and &quot;%1&quot; ends otherwise. Export it again under a name ending in .dae.</source>
        <translation>メッシュはエクスポートされませんでした。アップロード用メッシュは .dae ファイルとして書き出しますが、「%1」は別の拡張子で終わっています。.dae で終わる名前でもう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>These files of the mesh are there already, and exporting replaces them:
%1

Replace them?</source>
        <translation>このメッシュのファイルは既にあり、エクスポートすると置き換えられます:
%1

置き換えますか?</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>メッシュはエクスポートされませんでした。
%1</translation>
    </message>
    <message>
        <source>Exported %1 with its levels, its physics shape and its face texture beside it. In the viewer&apos;s uploader load each level &quot;from file&quot; and the physics &quot;from file&quot; with %2.</source>
        <translation>%1 をエクスポートし、その横にレベル、物理形状、面テクスチャを置きました。ビューアのアップローダーで各レベルを「ファイルから」、物理を「ファイルから」%2 で読み込んでください。</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.png&quot;.</extracomment>
        <translation>PNG 画像 (%1)</translation>
    </message>
    <message>
        <source>The face texture was not saved: it is saved as a .png file, and &quot;%1&quot; ends otherwise. Save it again under a name ending in .png.</source>
        <translation>面テクスチャは保存されませんでした。面テクスチャは .png ファイルとして保存しますが、「%1」は別の拡張子で終わっています。.png で終わる名前でもう一度保存してください。</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>面テクスチャ</translation>
    </message>
    <message>
        <source>The face texture was not saved.
%1</source>
        <translation>面テクスチャは保存されませんでした。
%1</translation>
    </message>
    <message>
        <source>Saved the face texture as %1. Laid on the sculpted prim&apos;s face at repeats 1 and offset 0, it lines up with the relief.</source>
        <translation>面テクスチャを %1 として保存しました。繰り返し 1、オフセット 0 でスカルプトプリムの面に貼ると起伏に重なります。</translation>
    </message>
    <message>
        <source>In-world shape</source>
        <translation>ワールド内の形</translation>
    </message>
</context>
<context>
    <name>veldrake::MainWindow</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of patterns, &quot;*.bmp *.gif ...&quot;.</extracomment>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>24-bit bitmap (%1)</source>
        <extracomment>Save dialog filters; %1 is the pattern of the format&apos;s ending, &quot;*.bmp&quot;.</extracomment>
        <translation>24 ビット ビットマップ (%1)</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <translation>PNG 画像 (%1)</translation>
    </message>
    <message>
        <source>TGA picture (%1)</source>
        <translation>TGA 画像 (%1)</translation>
    </message>
    <message>
        <source>The picture was taken; these dropped files are not pictures and were left out: %1.</source>
        <translation>画像を取り込みました。ドロップされた次のファイルは画像ではないため除外しました: %1。</translation>
    </message>
    <message numerus="yes">
        <source>The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.</source>
        <translation>
            <numerusform>画像を取り込みました。ドロップされた次のファイルは画像ではないため除外しました: %1 ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Save Texture As</source>
        <translation>名前を付けてテクスチャを保存</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>クリップボードの画像を読み込めません。壊れているか大きすぎます。表示中の画像はそのままです。</translation>
    </message>
    <message>
        <source>The dropped picture cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>ドロップされた画像を読み込めません。壊れているか大きすぎます。表示中の画像はそのままです。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture or a picture file, then press &quot;Paste image =&gt;&quot; again.</source>
        <translation>クリップボードに画像がありません。画像か画像ファイルをコピーしてから、もう一度「画像を貼り付け =&gt;」を押してください。</translation>
    </message>
    <message>
        <source>The texture was not saved.
%1</source>
        <translation>テクスチャは保存されませんでした。
%1</translation>
    </message>
    <message>
        <source>Saved !</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>The texture was not saved: a texture is saved as a .bmp, .png or .tga file, and &quot;%1&quot; ends otherwise. Save it again under one of these endings.</source>
        <translation>テクスチャは保存されませんでした。テクスチャは .bmp、.png、.tga のいずれかで保存しますが、「%1」は別の拡張子で終わっています。これらの拡張子のどれかでもう一度保存してください。</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Generate 256 X256</source>
        <translation>256 x 256 を生成</translation>
    </message>
    <message>
        <source>Generate 128 X 128</source>
        <translation>128 x 128 を生成</translation>
    </message>
    <message>
        <source>Generate 64 X 64</source>
        <translation>64 x 64 を生成</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Paste image =&gt;</source>
        <translation>画像を貼り付け =&gt;</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Save Texture</source>
        <translation>テクスチャを保存</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>Says &quot;Saved !&quot; once the texture is written; point here then to see where.</source>
        <translation>テクスチャを書き込むと「保存しました」と表示します。そのあとここを指すと保存先が分かります。</translation>
    </message>
    <message>
        <source>Take the picture on the clipboard, or a copied picture file, as the picture to convert (Ctrl+V). You can also drop a picture file on the window, or open one (Ctrl+O).</source>
        <translation>クリップボードの画像、またはコピーした画像ファイルを変換する画像として取り込みます (Ctrl+V)。画像ファイルをウィンドウにドロップするか、開く (Ctrl+O) こともできます。</translation>
    </message>
    <message>
        <source>Tick to turn the relief inside out: dark parts of the picture stand high and light parts sink. Takes effect at the next Generate.</source>
        <translation>チェックすると起伏が裏返り、画像の暗い部分が高く、明るい部分が沈みます。次の生成から有効です。</translation>
    </message>
    <message>
        <source>Make a 64 x 64 sculpt texture and its relief from the picture. This is the size to upload: Second Life builds at most 33 x 33 points from any sculpt map, so 64 x 64 gives the whole shape and is stored without loss.</source>
        <translation>画像から 64 x 64 のスカルプトテクスチャとその起伏を作ります。アップロードに適したサイズです。Second Life はどのスカルプトマップからも最大 33 x 33 点しか作らないので、64 x 64 で形全体が得られ、劣化なしで保存されます。</translation>
    </message>
    <message>
        <source>Make a 128 x 128 sculpt texture and its relief from the picture. Second Life stores maps over 128 x 128 lossy when they are uploaded and reads at most 128 x 128 of a map, but builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>画像から 128 x 128 のスカルプトテクスチャとその起伏を作ります。Second Life は 128 x 128 を超えるマップをアップロード時に非可逆で保存し、マップは最大 128 x 128 までしか読みませんが、どのマップからも最大 33 x 33 点しか作りません。64 x 64 で同じ形が劣化なしで得られます。</translation>
    </message>
    <message>
        <source>Make a 256 x 256 sculpt texture and its relief from the picture, for a finer preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, reads at most 128 x 128 of a map and builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>画像から 256 x 256 のスカルプトテクスチャとその起伏を作ります (より細かいプレビュー用)。Second Life は 128 x 128 を超えるマップをアップロード時に非可逆で保存し、マップは最大 128 x 128 までしか読まず、どのマップからも最大 33 x 33 点しか作りません。64 x 64 で同じ形が劣化なしで得られます。</translation>
    </message>
    <message>
        <source>End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first.</source>
        <translation>VELDRAKE を終了します (Ctrl+Q)。確認はしないので、先にテクスチャを保存してください。</translation>
    </message>
    <message>
        <source>Picture to convert</source>
        <translation>変換する画像</translation>
    </message>
    <message>
        <source>Light parts of the picture stand high, dark parts lie deep; the other way round with invert ticked.</source>
        <translation>画像の明るい部分が高く、暗い部分が低くなります。「反転」をチェックするとその逆です。</translation>
    </message>
    <message>
        <source>Height legend: light is high, dark is deep</source>
        <translation>高さの凡例: 明るいほど高く、暗いほど低い</translation>
    </message>
    <message>
        <source>Any picture will do: its colours are read as grey, from black, the deepest, to white, the highest.</source>
        <translation>どんな画像でも使えます。色は灰色として読まれ、黒が最も低く、白が最も高くなります。</translation>
    </message>
    <message>
        <source>The result of the last Generate. Press New (Escape) to go back to the picture.</source>
        <translation>直前の生成の結果です。「新規」(Esc) を押すと画像に戻ります。</translation>
    </message>
    <message>
        <source>The sculpt texture: red runs across the shape, green up it, blue is the height. Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C).</source>
        <translation>スカルプトテクスチャ: 赤は形の横方向、緑は縦方向、青は高さを表します。保存して、スカルプトプリムのスカルプトマップとしてアップロードしてください。右クリックで好きな場所に保存 (Ctrl+Shift+S) またはコピー (Ctrl+C) できます。</translation>
    </message>
    <message>
        <source>Sculpt texture</source>
        <translation>スカルプトテクスチャ</translation>
    </message>
    <message>
        <source>Save the sculpt texture as a 24-bit bitmap named after the date and time, in the folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the format, use Save Texture As (Ctrl+Shift+S).</source>
        <translation>スカルプトテクスチャを日時の名前の 24 ビット ビットマップとして、VELDRAKE を起動したフォルダーに保存します (Ctrl+S)。フォルダー、名前、形式を選ぶには「名前を付けてテクスチャを保存」(Ctrl+Shift+S) を使います。</translation>
    </message>
    <message>
        <source>The relief as a wireframe. Turn it with the slider below, tilt it with the slider on the right.</source>
        <translation>起伏のワイヤーフレームです。下のスライダーで回転し、右のスライダーで傾けます。</translation>
    </message>
    <message>
        <source>Relief preview</source>
        <translation>起伏のプレビュー</translation>
    </message>
    <message>
        <source>Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>起伏を 0 から 360 度まで回転します。矢印キーで 1 度、Page Up と Page Down で 10 度、Home と End で端まで動きます。</translation>
    </message>
    <message>
        <source>Turn the view</source>
        <translation>視点を回転</translation>
    </message>
    <message>
        <source>Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>視点を 0 から 90 度まで傾けます。矢印キーで 1 度、Page Up と Page Down で 10 度、Home と End で端まで動きます。</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>視点を傾ける</translation>
    </message>
    <message>
        <source>Back to the picture, to change it or generate again (Escape).</source>
        <translation>画像に戻って、変更したり生成し直したりします (Esc)。</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels, %3 the scale shown, in percent (&quot;17&quot;).</extracomment>
        <translation>変換する画像: %1 x %2 ピクセル、収まるよう %3% で表示。灰色の濃さが高さになり、画像全体を元のサイズで読み取ります。開く (Ctrl+O)、貼り付け (Ctrl+V)、画像ファイルをウィンドウにドロップ、または起動時に指定できます: veldrake picture.jpg</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels.</extracomment>
        <translation>変換する画像: %1 x %2 ピクセル、元のサイズで表示。灰色の濃さが高さになります。開く (Ctrl+O)、貼り付け (Ctrl+V)、画像ファイルをウィンドウにドロップ、または起動時に指定できます: veldrake picture.jpg</translation>
    </message>
    <message>
        <source>Save Texture As...</source>
        <translation>名前を付けてテクスチャを保存...</translation>
    </message>
    <message>
        <source>Copy Texture</source>
        <translation>テクスチャをコピー</translation>
    </message>
    <message>
        <source>Show the in-world shape</source>
        <translation>ワールド内の形を表示</translation>
    </message>
    <message>
        <source>Open picture...</source>
        <translation>画像を開く...</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>画像を貼り付け</translation>
    </message>
    <message>
        <source>This tool generates the embossed model and the Second Life sculpties texture from the picture of your choice. Your picture will be interpreted as a grey scale.</source>
        <translation>このツールは、選んだ画像から浮き彫りのモデルと Second Life のスカルプトテクスチャを作ります。画像はグレースケールとして読まれます。</translation>
    </message>
</context>
</TS>
