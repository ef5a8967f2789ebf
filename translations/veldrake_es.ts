<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileText</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>otro programa tiene el archivo abierto</translation>
    </message>
    <message>
        <source>it is not a regular file but the Windows device &apos;%1&apos;</source>
        <translation>no es un archivo normal sino el dispositivo de Windows &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco se ha agotado</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo superaría el tamaño que el sistema permite</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;, which does not exist</source>
        <translation>es un enlace simbólico a &apos;%1&apos;, que no existe</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>no es un archivo normal sino %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the working folder no longer exists</source>
        <translation>la carpeta de trabajo ya no existe</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; no longer exists</source>
        <translation>la carpeta de trabajo &apos;%1&apos; ya no existe</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in the shared folder &apos;%1&apos;, and such a link is not followed</source>
        <translation>es un enlace simbólico que otro usuario creó en la carpeta compartida &apos;%1&apos;, y un enlace así no se sigue</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>el programa está terminando</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: %3</source>
        <translation>no se puede escribir %1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>la carpeta &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; is read-only</source>
        <translation>la carpeta de trabajo &apos;%1&apos; es de solo lectura</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; is read-only</source>
        <translation>la carpeta &apos;%1&apos; es de solo lectura</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>no se dio ningún nombre de archivo</translation>
    </message>
    <message>
        <source>there is no image to write</source>
        <translation>no hay ninguna imagen que escribir</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>no hay ningún nombre libre para un archivo temporal a su lado</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>el archivo no se pudo escribir entero</translation>
    </message>
    <message>
        <source>the mode of the file it replaces cannot be kept</source>
        <translation>no se pueden mantener los permisos del archivo que reemplaza</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>every name up to &apos;%1&apos; is taken</source>
        <translation>todos los nombres hasta &apos;%1&apos; están ocupados</translation>
    </message>
    <message>
        <source>the bitmap&apos;s run-length codes leave some pixels unset</source>
        <translation>los códigos de longitud de serie del mapa de bits dejan píxeles sin definir</translation>
    </message>
    <message>
        <source>the file is damaged (a block of unknown kind, 0x%1, where the next block or the end of the picture belongs)</source>
        <translation>el archivo está dañado (un bloque de tipo desconocido, 0x%1, donde va el bloque siguiente o el final de la imagen)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>es una carpeta, no un archivo de imagen</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1)</source>
        <translation>el archivo está dañado o cortado (%1)</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>la imagen no se pudo decodificar</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>no se puede leer la imagen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>la imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>not a picture in a format this tool reads</source>
        <translation>no es una imagen en un formato que esta herramienta lea</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)</source>
        <translation>la imagen es demasiado grande (%1 x %2 píxeles; se aceptan como mucho %3 MB de píxeles)</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>la textura</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>la vista previa</translation>
    </message>
    <message>
        <source>a TGA picture with a colour map, which this tool does not read</source>
        <translation>una imagen TGA con paleta de colores, que esta herramienta no lee</translation>
    </message>
    <message>
        <source>a TGA picture of %1 bits per pixel, which this tool does not read</source>
        <translation>una imagen TGA de %1 bits por píxel, que esta herramienta no lee</translation>
    </message>
    <message>
        <source>a TGA picture with interleaved rows, which this tool does not read</source>
        <translation>una imagen TGA con filas entrelazadas, que esta herramienta no lee</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>the file is damaged (a run goes past the last pixel)</source>
        <translation>el archivo está dañado (una serie pasa del último píxel)</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: the %3 &apos;%4&apos; written with it is that file too</source>
        <translation>no se puede escribir %1 &apos;%2&apos;: el archivo que se escribe con él (%3 &apos;%4&apos;) es ese mismo archivo</translation>
    </message>
</context>
<context>
    <name>InWorldShape</name>
    <message>
        <source>The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly.</source>
        <translation>El mundo guarda con pérdida un mapa de sculpt de más de 128 x 128 píxeles y lo lee a 128 x 128, así que sus puntos solo pueden aproximarse; un mapa de 64 x 64 da los mismos 33 x 33 puntos sin pérdida.</translation>
    </message>
    <message>
        <source>The world stores this map losslessly and builds exactly these points.</source>
        <translation>El mundo guarda este mapa sin pérdida y construye exactamente estos puntos.</translation>
    </message>
    <message>
        <source>Warning: the surface is almost flat (total area %1, below %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Aviso: la superficie es casi plana (área total %1, por debajo de %2), así que el mundo dibuja en su lugar una esfera provisional.</translation>
    </message>
    <message>
        <source>Warning: the surface is far too large (total area %1, above %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Aviso: la superficie es demasiado grande (área total %1, por encima de %2), así que el mundo dibuja en su lugar una esfera provisional.</translation>
    </message>
    <message>
        <source>Level %1: %2 x %3 = %4 points, %5 triangles, %6.</source>
        <translation>Nivel %1: %2 x %3 = %4 puntos, %5 triángulos, %6.</translation>
    </message>
    <message>
        <source>approximate</source>
        <translation>aproximado</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>Height departure from the texture: largest %1, mean %2 prim units%3.</source>
        <translation>Desviación de altura respecto a la textura: máxima %1, media %2 unidades de prim%3.</translation>
    </message>
    <message>
        <source> (%1 pixels lie off the surface)</source>
        <translation> (%1 píxeles quedan fuera de la superficie)</translation>
    </message>
    <message>
        <source>No pixel of the texture lies on the surface, so its height departure cannot be measured.</source>
        <translation>Ningún píxel de la textura queda sobre la superficie, así que no se puede medir su desviación de altura.</translation>
    </message>
</context>
<context>
    <name>RuntimeFailure</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
</context>
<context>
    <name>SculptMesh</name>
    <message>
        <source>the sculpt map is empty</source>
        <translation>el mapa de sculpt está vacío</translation>
    </message>
    <message>
        <source>there is no level of detail %1: the levels run from %2 to %3</source>
        <translation>no hay nivel de detalle %1: los niveles van de %2 a %3</translation>
    </message>
    <message>
        <source>the sculpt map of %1 x %2 pixels is too small for a shape: the world needs at least 16 pixels</source>
        <translation>el mapa de sculpt de %1 x %2 píxeles es demasiado pequeño para una forma: el mundo necesita al menos 16 píxeles</translation>
    </message>
</context>
<context>
    <name>UploadText</name>
    <message>
        <source>the picture has no pixels</source>
        <translation>la imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>the grid must have %1 to %2 points on the long side, not %3</source>
        <translation>la rejilla debe tener de %1 a %2 puntos en el lado largo, no %3</translation>
    </message>
    <message>
        <source>the largest error must be a fraction of the depth from 0 to 1, not %1</source>
        <translation>el error máximo debe ser una fracción de la profundidad de 0 a 1, no %1</translation>
    </message>
    <message>
        <source>the high level must have %1 to %2 triangles, not %3</source>
        <translation>el nivel alto debe tener de %1 a %2 triángulos, no %3</translation>
    </message>
    <message>
        <source>the width must be more than 0 and at most %1 metres, not %2</source>
        <translation>el ancho debe ser mayor que 0 y de como mucho %1 metros, no %2</translation>
    </message>
    <message>
        <source>the depth must be more than 0 and at most %1 metres, not %2</source>
        <translation>la profundidad debe ser mayor que 0 y de como mucho %1 metros, no %2</translation>
    </message>
    <message>
        <source>the base must be 0 to %1 metres, not %2</source>
        <translation>la base debe ser de 0 a %1 metros, no %2</translation>
    </message>
    <message>
        <source>the mesh file name must end in .dae after a name: &apos;%1&apos;</source>
        <translation>el nombre del archivo de malla debe terminar en .dae tras un nombre: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>la malla</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>la textura de cara</translation>
    </message>
    <message>
        <source>height field</source>
        <translation>el campo de alturas</translation>
    </message>
    <message>
        <source>%1 level &apos;%2&apos;: %3 triangles, %4 vertices, largest error %5 % of the depth, %6 bytes to upload</source>
        <translation>nivel %1 &apos;%2&apos;: %3 triángulos, %4 vértices, error máximo %5 % de la profundidad, %6 bytes para subir</translation>
    </message>
    <message>
        <source>physics &apos;%1&apos;: %2 triangles</source>
        <translation>física &apos;%1&apos;: %2 triángulos</translation>
    </message>
    <message>
        <source>estimated download weight %1 (radius %2 m); the world decides, and counts an unscripted mesh as at least 0.5</source>
        <translation>peso de descarga estimado %1 (radio %2 m); el mundo decide, y cuenta una malla sin scripts como al menos 0.5</translation>
    </message>
</context>
<context>
    <name>veldrake::InWorldWindow</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exportar malla</translation>
    </message>
    <message>
        <source>Save Face Texture</source>
        <translation>Guardar textura de cara</translation>
    </message>
    <message>
        <source>No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the shape the world builds from the texture appears here.</source>
        <translation>No hay textura que mostrar. Pulse uno de los botones Generar de la ventana de VELDRAKE y aquí aparecerá la forma que el mundo construye a partir de la textura.</translation>
    </message>
    <message>
        <source>Physics shape: a box of %1 triangles over the mesh. Estimated download weight of the whole mesh %2; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 is the box&apos;s triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.</extracomment>
        <translation>Forma física: una caja de %1 triángulos sobre la malla. Peso de descarga estimado de la malla entera %2; el mundo decide, y cuenta una malla sin scripts como al menos 0.5.</translation>
    </message>
    <message>
        <source>High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nivel alto: %1 triángulos, %2 vértices, error máximo %3 % de la profundidad. Peso de descarga estimado de la malla entera %4; el mundo decide, y cuenta una malla sin scripts como al menos 0.5.</translation>
    </message>
    <message>
        <source>Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nivel medio: %1 triángulos, %2 vértices, error máximo %3 % de la profundidad. Peso de descarga estimado de la malla entera %4; el mundo decide, y cuenta una malla sin scripts como al menos 0.5.</translation>
    </message>
    <message>
        <source>Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nivel bajo: %1 triángulos, %2 vértices, error máximo %3 % de la profundidad. Peso de descarga estimado de la malla entera %4; el mundo decide, y cuenta una malla sin scripts como al menos 0.5.</translation>
    </message>
    <message>
        <source>Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Nivel más bajo: %1 triángulos, %2 vértices, error máximo %3 % de la profundidad. Peso de descarga estimado de la malla entera %4; el mundo decide, y cuenta una malla sin scripts como al menos 0.5.</translation>
    </message>
    <message>
        <source>&amp;Sculpt</source>
        <translation>Prim e&amp;sculpido</translation>
    </message>
    <message>
        <source>&amp;Mesh to upload</source>
        <translation>&amp;Malla para subir</translation>
    </message>
    <message>
        <source>&amp;Level of detail:</source>
        <translation>&amp;Nivel de detalle:</translation>
    </message>
    <message>
        <source>%1 (far off)</source>
        <translation>%1 (lejos)</translation>
    </message>
    <message>
        <source>%1 (close by)</source>
        <translation>%1 (cerca)</translation>
    </message>
    <message>
        <source>High (close by)</source>
        <translation>Alto (cerca)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowest (far off)</source>
        <translation>Más bajo (lejos)</translation>
    </message>
    <message>
        <source>Physics shape</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>&amp;Wire on top</source>
        <translation>&amp;Alambre encima</translation>
    </message>
    <message>
        <source>Show the &amp;picture</source>
        <translation>Mostrar la &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Export mesh...</source>
        <translation>&amp;Exportar malla...</translation>
    </message>
    <message>
        <source>Save face &amp;texture...</source>
        <translation>Guardar &amp;textura de cara...</translation>
    </message>
    <message>
        <source>The shape the world builds from the sculpt texture, lit from over your left shoulder; faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the keyboard, the arrow keys turn it and + and - zoom.</source>
        <translation>La forma que el mundo construye a partir de la textura sculpt, iluminada por encima de su hombro izquierdo; las caras vistas desde dentro se muestran en rojo. Arrastre para girarla y use la rueda para acercar; con el teclado, las flechas la giran y + y - acercan y alejan.</translation>
    </message>
    <message>
        <source>Shaded in-world shape</source>
        <translation>Forma sombreada en el mundo</translation>
    </message>
    <message>
        <source>Show the shape the world builds from the sculpt texture.</source>
        <translation>Mostrar la forma que el mundo construye a partir de la textura sculpt.</translation>
    </message>
    <message>
        <source>Sculpt</source>
        <translation>Prim esculpido</translation>
    </message>
    <message>
        <source>Show the mesh to upload instead, made from the picture itself: up to thousands of triangles, closest where the relief needs them, in four levels of detail and a physics shape.</source>
        <translation>Mostrar en su lugar la malla para subir, hecha a partir de la propia imagen: hasta miles de triángulos, más densos donde el relieve los necesita, en cuatro niveles de detalle y una forma física.</translation>
    </message>
    <message>
        <source>Mesh to upload</source>
        <translation>Malla para subir</translation>
    </message>
    <message>
        <source>The level of detail the world builds the shape at: 3 close by, at most 33 x 33 points, then fewer as it is seen from farther off, down to 7 x 7 at 0.</source>
        <translation>El nivel de detalle con que el mundo construye la forma: 3 de cerca, como mucho 33 x 33 puntos, y luego menos cuanto más lejos se ve, hasta 7 x 7 en 0.</translation>
    </message>
    <message>
        <source>Level of detail</source>
        <translation>Nivel de detalle</translation>
    </message>
    <message>
        <source>The level of the mesh to upload that the world shows at each distance, from high close by to lowest far off, or the box the world uses for collisions.</source>
        <translation>El nivel de la malla para subir que el mundo muestra a cada distancia, del alto de cerca al más bajo de lejos, o la caja que el mundo usa para las colisiones.</translation>
    </message>
    <message>
        <source>Level of the mesh</source>
        <translation>Nivel de la malla</translation>
    </message>
    <message>
        <source>Draw the edges of the world&apos;s triangles over the shaded faces.</source>
        <translation>Dibujar las aristas de los triángulos del mundo sobre las caras sombreadas.</translation>
    </message>
    <message>
        <source>Wire on top</source>
        <translation>Alambre encima</translation>
    </message>
    <message>
        <source>Lay the picture on the shape where the world&apos;s texture coordinates put it, as the world shows the face texture.</source>
        <translation>Poner la imagen sobre la forma donde la colocan las coordenadas de textura del mundo, como el mundo muestra la textura de cara.</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Mostrar la imagen</translation>
    </message>
    <message>
        <source>Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. In the viewer&apos;s uploader, load each level from its file and the physics from NAME_PHYS.dae.</source>
        <translation>Escribir la malla para subir como archivos COLLADA: NAME.dae y sus niveles NAME_LOD2, NAME_LOD1, NAME_LOD0, la forma física NAME_PHYS y la textura de cara NAME.png. En el cargador del visor, cargue cada nivel desde su archivo y la física desde NAME_PHYS.dae.</translation>
    </message>
    <message>
        <source>Export mesh</source>
        <translation>Exportar malla</translation>
    </message>
    <message>
        <source>Save the picture as the face texture of the sculpted prim: a PNG that lines up with the relief when it is laid on the prim&apos;s face at repeats 1 and offset 0.</source>
        <translation>Guardar la imagen como textura de cara del prim esculpido: un PNG que coincide con el relieve cuando se pone en la cara del prim con repeticiones 1 y desplazamiento 0.</translation>
    </message>
    <message>
        <source>Save face texture</source>
        <translation>Guardar textura de cara</translation>
    </message>
    <message>
        <source>What the world builds from this texture or this mesh: its points or triangles, how far they depart from the relief, and what it will cost.</source>
        <translation>Lo que el mundo construye a partir de esta textura o esta malla: sus puntos o triángulos, cuánto se apartan del relieve y lo que costará.</translation>
    </message>
    <message>
        <source>In-world figures</source>
        <translation>Cifras en el mundo</translation>
    </message>
    <message>
        <source>The world builds no shape from this texture: %1.</source>
        <translation>El mundo no construye ninguna forma a partir de esta textura: %1.</translation>
    </message>
    <message>
        <source>No mesh to upload can be made of this picture: %1.</source>
        <translation>No se puede hacer ninguna malla para subir con esta imagen: %1.</translation>
    </message>
    <message>
        <source>Making the mesh to upload from the picture...</source>
        <translation>Haciendo la malla para subir a partir de la imagen...</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>COLLADA mesh (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.dae&quot;.</extracomment>
        <translation>Malla COLLADA (%1)</translation>
    </message>
    <message>
        <source>The mesh was not exported: a mesh to upload is written as a .dae file, and &quot;%1&quot; ends otherwise. Export it again under a name ending in .dae.</source>
        <translation>La malla no se exportó: una malla para subir se escribe como archivo .dae, y «%1» termina de otro modo. Expórtela de nuevo con un nombre que termine en .dae.</translation>
    </message>
    <message>
        <source>These files of the mesh are there already, and exporting replaces them:
%1

Replace them?</source>
        <translation>Estos archivos de la malla ya existen, y exportar los reemplaza:
%1

¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>La malla no se exportó.
%1</translation>
    </message>
    <message>
        <source>Exported %1 with its levels, its physics shape and its face texture beside it. In the viewer&apos;s uploader load each level &quot;from file&quot; and the physics &quot;from file&quot; with %2.</source>
        <translation>Se exportó %1 con sus niveles, su forma física y su textura de cara al lado. En el cargador del visor, cargue cada nivel «desde archivo» y la física «desde archivo» con %2.</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.png&quot;.</extracomment>
        <translation>Imagen PNG (%1)</translation>
    </message>
    <message>
        <source>The face texture was not saved: it is saved as a .png file, and &quot;%1&quot; ends otherwise. Save it again under a name ending in .png.</source>
        <translation>La textura de cara no se guardó: se guarda como archivo .png, y «%1» termina de otro modo. Guárdela de nuevo con un nombre que termine en .png.</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>la textura de cara</translation>
    </message>
    <message>
        <source>The face texture was not saved.
%1</source>
        <translation>La textura de cara no se guardó.
%1</translation>
    </message>
    <message>
        <source>Saved the face texture as %1. Laid on the sculpted prim&apos;s face at repeats 1 and offset 0, it lines up with the relief.</source>
        <translation>Textura de cara guardada como %1. Puesta en la cara del prim esculpido con repeticiones 1 y desplazamiento 0, coincide con el relieve.</translation>
    </message>
    <message>
        <source>In-world shape</source>
        <translation>Forma en el mundo</translation>
    </message>
</context>
<context>
    <name>veldrake::MainWindow</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of patterns, &quot;*.bmp *.gif ...&quot;.</extracomment>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>24-bit bitmap (%1)</source>
        <extracomment>Save dialog filters; %1 is the pattern of the format&apos;s ending, &quot;*.bmp&quot;.</extracomment>
        <translation>Mapa de bits de 24 bits (%1)</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <translation>Imagen PNG (%1)</translation>
    </message>
    <message>
        <source>TGA picture (%1)</source>
        <translation>Imagen TGA (%1)</translation>
    </message>
    <message>
        <source>The picture was taken; these dropped files are not pictures and were left out: %1.</source>
        <translation>Se tomó la imagen; estos archivos soltados no son imágenes y se dejaron fuera: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.</source>
        <translation>
            <numerusform>Se tomó la imagen; estos archivos soltados no son imágenes y se dejaron fuera: %1 y %n más.</numerusform>
            <numerusform>Se tomó la imagen; estos archivos soltados no son imágenes y se dejaron fuera: %1 y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Save Texture As</source>
        <translation>Guardar textura como</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>La imagen del portapapeles no se puede leer: está dañada o es demasiado grande. Se mantiene la imagen mostrada.</translation>
    </message>
    <message>
        <source>The dropped picture cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>La imagen soltada no se puede leer: está dañada o es demasiado grande. Se mantiene la imagen mostrada.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture or a picture file, then press &quot;Paste image =&gt;&quot; again.</source>
        <translation>El portapapeles no contiene ninguna imagen. Copie una imagen o un archivo de imagen y pulse de nuevo «Pegar imagen =&gt;».</translation>
    </message>
    <message>
        <source>The texture was not saved.
%1</source>
        <translation>La textura no se guardó.
%1</translation>
    </message>
    <message>
        <source>Saved !</source>
        <translation>¡Guardada!</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardada como %1</translation>
    </message>
    <message>
        <source>The texture was not saved: a texture is saved as a .bmp, .png or .tga file, and &quot;%1&quot; ends otherwise. Save it again under one of these endings.</source>
        <translation>La textura no se guardó: una textura se guarda como archivo .bmp, .png o .tga, y «%1» termina de otro modo. Guárdela de nuevo con una de estas extensiones.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Generate 256 X256</source>
        <translation>Generar 256 x 256</translation>
    </message>
    <message>
        <source>Generate 128 X 128</source>
        <translation>Generar 128 x 128</translation>
    </message>
    <message>
        <source>Generate 64 X 64</source>
        <translation>Generar 64 x 64</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Paste image =&gt;</source>
        <translation>Pegar imagen =&gt;</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>invertir</translation>
    </message>
    <message>
        <source>Save Texture</source>
        <translation>Guardar textura</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>Says &quot;Saved !&quot; once the texture is written; point here then to see where.</source>
        <translation>Muestra «¡Guardada!» cuando la textura está escrita; apunte aquí entonces para ver dónde.</translation>
    </message>
    <message>
        <source>Take the picture on the clipboard, or a copied picture file, as the picture to convert (Ctrl+V). You can also drop a picture file on the window, or open one (Ctrl+O).</source>
        <translation>Tomar la imagen del portapapeles, o un archivo de imagen copiado, como imagen que convertir (Ctrl+V). También puede soltar un archivo de imagen en la ventana, o abrir uno (Ctrl+O).</translation>
    </message>
    <message>
        <source>Tick to turn the relief inside out: dark parts of the picture stand high and light parts sink. Takes effect at the next Generate.</source>
        <translation>Marque para invertir el relieve: las partes oscuras de la imagen suben y las claras se hunden. Tiene efecto en el próximo Generar.</translation>
    </message>
    <message>
        <source>Make a 64 x 64 sculpt texture and its relief from the picture. This is the size to upload: Second Life builds at most 33 x 33 points from any sculpt map, so 64 x 64 gives the whole shape and is stored without loss.</source>
        <translation>Hacer una textura sculpt de 64 x 64 y su relieve a partir de la imagen. Es el tamaño para subir: Second Life construye como mucho 33 x 33 puntos con cualquier mapa de sculpt, así que 64 x 64 da la forma entera y se guarda sin pérdida.</translation>
    </message>
    <message>
        <source>Make a 128 x 128 sculpt texture and its relief from the picture. Second Life stores maps over 128 x 128 lossy when they are uploaded and reads at most 128 x 128 of a map, but builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Hacer una textura sculpt de 128 x 128 y su relieve a partir de la imagen. Second Life guarda con pérdida los mapas de más de 128 x 128 al subirlos y lee como mucho 128 x 128 de un mapa, pero construye como mucho 33 x 33 puntos con cualquier mapa: 64 x 64 da la misma forma, sin pérdida.</translation>
    </message>
    <message>
        <source>Make a 256 x 256 sculpt texture and its relief from the picture, for a finer preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, reads at most 128 x 128 of a map and builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Hacer una textura sculpt de 256 x 256 y su relieve a partir de la imagen, para una vista previa más fina. Second Life guarda con pérdida los mapas de más de 128 x 128 al subirlos, lee como mucho 128 x 128 de un mapa y construye como mucho 33 x 33 puntos con cualquier mapa: 64 x 64 da la misma forma, sin pérdida.</translation>
    </message>
    <message>
        <source>End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first.</source>
        <translation>Salir de VELDRAKE (Ctrl+Q). No se pregunta nada: guarde antes su textura.</translation>
    </message>
    <message>
        <source>Picture to convert</source>
        <translation>Imagen que convertir</translation>
    </message>
    <message>
        <source>Light parts of the picture stand high, dark parts lie deep; the other way round with invert ticked.</source>
        <translation>Las partes claras de la imagen suben y las oscuras quedan hundidas; al revés con «invertir» marcado.</translation>
    </message>
    <message>
        <source>Height legend: light is high, dark is deep</source>
        <translation>Leyenda de alturas: claro es alto, oscuro es hondo</translation>
    </message>
    <message>
        <source>Any picture will do: its colours are read as grey, from black, the deepest, to white, the highest.</source>
        <translation>Sirve cualquier imagen: sus colores se leen como grises, del negro, el más hondo, al blanco, el más alto.</translation>
    </message>
    <message>
        <source>The result of the last Generate. Press New (Escape) to go back to the picture.</source>
        <translation>El resultado del último Generar. Pulse «Nueva» (Esc) para volver a la imagen.</translation>
    </message>
    <message>
        <source>The sculpt texture: red runs across the shape, green up it, blue is the height. Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C).</source>
        <translation>La textura sculpt: el rojo recorre la forma a lo ancho, el verde hacia arriba y el azul es la altura. Guárdela y súbala como mapa de sculpt de un prim esculpido. Haga clic derecho para guardarla donde quiera (Ctrl+Mayús+S) o copiarla (Ctrl+C).</translation>
    </message>
    <message>
        <source>Sculpt texture</source>
        <translation>Textura sculpt</translation>
    </message>
    <message>
        <source>Save the sculpt texture as a 24-bit bitmap named after the date and time, in the folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the format, use Save Texture As (Ctrl+Shift+S).</source>
        <translation>Guardar la textura sculpt como mapa de bits de 24 bits con el nombre de la fecha y la hora, en la carpeta desde la que se inició VELDRAKE (Ctrl+S). Para elegir la carpeta, el nombre y el formato, use «Guardar textura como» (Ctrl+Mayús+S).</translation>
    </message>
    <message>
        <source>The relief as a wireframe. Turn it with the slider below, tilt it with the slider on the right.</source>
        <translation>El relieve en alambre. Gírelo con el deslizador de abajo e inclínelo con el de la derecha.</translation>
    </message>
    <message>
        <source>Relief preview</source>
        <translation>Vista previa del relieve</translation>
    </message>
    <message>
        <source>Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Girar el relieve, de 0 a 360 grados. Las flechas lo mueven un grado, Re Pág y Av Pág diez, Inicio y Fin hasta cada extremo.</translation>
    </message>
    <message>
        <source>Turn the view</source>
        <translation>Girar la vista</translation>
    </message>
    <message>
        <source>Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Inclinar la vista, de 0 a 90 grados. Las flechas la mueven un grado, Re Pág y Av Pág diez, Inicio y Fin hasta cada extremo.</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Inclinar la vista</translation>
    </message>
    <message>
        <source>Back to the picture, to change it or generate again (Escape).</source>
        <translation>Volver a la imagen, para cambiarla o generar de nuevo (Esc).</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels, %3 the scale shown, in percent (&quot;17&quot;).</extracomment>
        <translation>La imagen que convertir: %1 x %2 píxeles, mostrada al %3 % para que quepa. Sus niveles de gris se vuelven las alturas, leídos de la imagen entera a su propio tamaño. Abra una (Ctrl+O), pegue una (Ctrl+V), suelte un archivo de imagen en la ventana o nombre una al iniciar: veldrake imagen.jpg</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels.</extracomment>
        <translation>La imagen que convertir: %1 x %2 píxeles, mostrada a su propio tamaño. Sus niveles de gris se vuelven las alturas. Abra una (Ctrl+O), pegue una (Ctrl+V), suelte un archivo de imagen en la ventana o nombre una al iniciar: veldrake imagen.jpg</translation>
    </message>
    <message>
        <source>Save Texture As...</source>
        <translation>Guardar textura como...</translation>
    </message>
    <message>
        <source>Copy Texture</source>
        <translation>Copiar textura</translation>
    </message>
    <message>
        <source>Show the in-world shape</source>
        <translation>Mostrar la forma en el mundo</translation>
    </message>
    <message>
        <source>Open picture...</source>
        <translation>Abrir imagen...</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>This tool generates the embossed model and the Second Life sculpties texture from the picture of your choice. Your picture will be interpreted as a grey scale.</source>
        <translation>Esta herramienta genera el modelo en relieve y la textura sculpt de Second Life a partir de la imagen que elija. Su imagen se lee en escala de grises.</translation>
    </message>
</context>
</TS>
