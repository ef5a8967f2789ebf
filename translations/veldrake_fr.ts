<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FileText</name>
    <message>
        <source>no such file</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>un autre programme a ouvert le fichier</translation>
    </message>
    <message>
        <source>it is not a regular file but the Windows device &apos;%1&apos;</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais le périphérique Windows &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille que le système permet</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;, which does not exist</source>
        <translation>c&apos;est un lien symbolique vers &apos;%1&apos;, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the working folder no longer exists</source>
        <translation>le dossier de travail n&apos;existe plus</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; no longer exists</source>
        <translation>le dossier de travail &apos;%1&apos; n&apos;existe plus</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in the shared folder &apos;%1&apos;, and such a link is not followed</source>
        <translation>c&apos;est un lien symbolique qu&apos;un autre utilisateur a créé dans le dossier partagé &apos;%1&apos;, et un tel lien n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>le programme se termine</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: %3</source>
        <translation>impossible d&apos;écrire %1 &apos;%2&apos; : %3</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>le dossier &apos;%1&apos; n&apos;existe pas</translation>
    </message>
    <message>
        <source>the working folder &apos;%1&apos; is read-only</source>
        <translation>le dossier de travail &apos;%1&apos; est en lecture seule</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; is read-only</source>
        <translation>le dossier &apos;%1&apos; est en lecture seule</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>aucun nom de fichier donné</translation>
    </message>
    <message>
        <source>there is no image to write</source>
        <translation>il n&apos;y a aucune image à écrire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>no free name for a temporary file beside it</source>
        <translation>aucun nom libre pour un fichier temporaire à côté</translation>
    </message>
    <message>
        <source>the file could not be written in full</source>
        <translation>le fichier n&apos;a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>the mode of the file it replaces cannot be kept</source>
        <translation>les droits du fichier qu&apos;il remplace ne peuvent être gardés</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>every name up to &apos;%1&apos; is taken</source>
        <translation>tous les noms jusqu&apos;à &apos;%1&apos; sont pris</translation>
    </message>
    <message>
        <source>the bitmap&apos;s run-length codes leave some pixels unset</source>
        <translation>les codes de plages du bitmap laissent des pixels sans valeur</translation>
    </message>
    <message>
        <source>the file is damaged (a block of unknown kind, 0x%1, where the next block or the end of the picture belongs)</source>
        <translation>le fichier est abîmé (un bloc de type inconnu, 0x%1, là où doit venir le bloc suivant ou la fin de l&apos;image)</translation>
    </message>
    <message>
        <source>it is a folder, not a picture file</source>
        <translation>c&apos;est un dossier, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <source>the file is damaged or cut short (%1)</source>
        <translation>le fichier est abîmé ou tronqué (%1)</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>l&apos;image n&apos;a pas pu être décodée</translation>
    </message>
    <message>
        <source>cannot read picture &apos;%1&apos;: %2</source>
        <translation>impossible de lire l&apos;image &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>l&apos;image n&apos;a aucun pixel</translation>
    </message>
    <message>
        <source>not a picture in a format this tool reads</source>
        <translation>ce n&apos;est pas une image dans un format que cet outil lit</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 pixels; at most %3 MB of pixels are accepted)</source>
        <translation>l&apos;image est trop grande (%1 x %2 pixels ; au plus %3 Mo de pixels sont acceptés)</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>la texture</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>l&apos;aperçu</translation>
    </message>
    <message>
        <source>a TGA picture with a colour map, which this tool does not read</source>
        <translation>une image TGA à palette, que cet outil ne lit pas</translation>
    </message>
    <message>
        <source>a TGA picture of %1 bits per pixel, which this tool does not read</source>
        <translation>une image TGA de %1 bits par pixel, que cet outil ne lit pas</translation>
    </message>
    <message>
        <source>a TGA picture with interleaved rows, which this tool does not read</source>
        <translation>une image TGA à lignes entrelacées, que cet outil ne lit pas</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>the file is damaged (a run goes past the last pixel)</source>
        <translation>le fichier est abîmé (une plage dépasse le dernier pixel)</translation>
    </message>
    <message>
        <source>cannot write %1 &apos;%2&apos;: the %3 &apos;%4&apos; written with it is that file too</source>
        <translation>impossible d&apos;écrire %1 &apos;%2&apos; : le fichier écrit avec (%3 &apos;%4&apos;) est ce même fichier</translation>
    </message>
</context>
<context>
    <name>InWorldShape</name>
    <message>
        <source>The world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly.</source>
        <translation>Le monde stocke une carte sculptie de plus de 128 x 128 pixels avec perte et la lit en 128 x 128 : ses points ne sont donc qu&apos;approchés ; une carte de 64 x 64 donne les mêmes 33 x 33 points sans perte.</translation>
    </message>
    <message>
        <source>The world stores this map losslessly and builds exactly these points.</source>
        <translation>Le monde stocke cette carte sans perte et construit exactement ces points.</translation>
    </message>
    <message>
        <source>Warning: the surface is almost flat (total area %1, below %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Attention : la surface est presque plate (aire totale %1, sous %2), le monde dessine donc une sphère de remplacement à sa place.</translation>
    </message>
    <message>
        <source>Warning: the surface is far too large (total area %1, above %2), so the world draws a placeholder sphere instead of it.</source>
        <translation>Attention : la surface est bien trop grande (aire totale %1, au-dessus de %2), le monde dessine donc une sphère de remplacement à sa place.</translation>
    </message>
    <message>
        <source>Level %1: %2 x %3 = %4 points, %5 triangles, %6.</source>
        <translation>Niveau %1 : %2 x %3 = %4 points, %5 triangles, %6.</translation>
    </message>
    <message>
        <source>approximate</source>
        <translation>approché</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Height departure from the texture: largest %1, mean %2 prim units%3.</source>
        <translation>Écart de hauteur par rapport à la texture : maximal %1, moyen %2 unités de prim%3.</translation>
    </message>
    <message>
        <source> (%1 pixels lie off the surface)</source>
        <translation> (%1 pixels sont hors de la surface)</translation>
    </message>
    <message>
        <source>No pixel of the texture lies on the surface, so its height departure cannot be measured.</source>
        <translation>Aucun pixel de la texture n&apos;est sur la surface : son écart de hauteur ne peut être mesuré.</translation>
    </message>
</context>
<context>
    <name>RuntimeFailure</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
</context>
<context>
    <name>SculptMesh</name>
    <message>
        <source>the sculpt map is empty</source>
        <translation>la carte sculptie est vide</translation>
    </message>
    <message>
        <source>there is no level of detail %1: the levels run from %2 to %3</source>
        <translation>il n&apos;y a pas de niveau de détail %1 : les niveaux vont de %2 à %3</translation>
    </message>
    <message>
        <source>the sculpt map of %1 x %2 pixels is too small for a shape: the world needs at least 16 pixels</source>
        <translation>la carte sculptie de %1 x %2 pixels est trop petite pour une forme : le monde demande au moins 16 pixels</translation>
    </message>
</context>
<context>
    <name>UploadText</name>
    <message>
        <source>the picture has no pixels</source>
        <translation>l&apos;image n&apos;a aucun pixel</translation>
    </message>
    <message>
        <source>the grid must have %1 to %2 points on the long side, not %3</source>
        <translation>la grille doit avoir de %1 à %2 points sur le grand côté, pas %3</translation>
    </message>
    <message>
        <source>the largest error must be a fraction of the depth from 0 to 1, not %1</source>
        <translation>l&apos;erreur maximale doit être une fraction de la profondeur de 0 à 1, pas %1</translation>
    </message>
    <message>
        <source>the high level must have %1 to %2 triangles, not %3</source>
        <translation>le niveau haut doit avoir de %1 à %2 triangles, pas %3</translation>
    </message>
    <message>
        <source>the width must be more than 0 and at most %1 metres, not %2</source>
        <translation>la largeur doit être supérieure à 0 et d&apos;au plus %1 mètres, pas %2</translation>
    </message>
    <message>
        <source>the depth must be more than 0 and at most %1 metres, not %2</source>
        <translation>la profondeur doit être supérieure à 0 et d&apos;au plus %1 mètres, pas %2</translation>
    </message>
    <message>
        <source>the base must be 0 to %1 metres, not %2</source>
        <translation>le socle doit faire de 0 à %1 mètres, pas %2</translation>
    </message>
    <message>
        <source>the mesh file name must end in .dae after a name: &apos;%1&apos;</source>
        <translation>le nom du fichier de maillage doit finir par .dae après un nom : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>le maillage</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>la texture de face</translation>
    </message>
    <message>
        <source>height field</source>
        <translation>le champ de hauteurs</translation>
    </message>
    <message>
        <source>%1 level &apos;%2&apos;: %3 triangles, %4 vertices, largest error %5 % of the depth, %6 bytes to upload</source>
        <translation>niveau %1 &apos;%2&apos; : %3 triangles, %4 sommets, erreur maximale %5 % de la profondeur, %6 octets à importer</translation>
    </message>
    <message>
        <source>physics &apos;%1&apos;: %2 triangles</source>
        <translation>physique &apos;%1&apos; : %2 triangles</translation>
    </message>
    <message>
        <source>estimated download weight %1 (radius %2 m); the world decides, and counts an unscripted mesh as at least 0.5</source>
        <translation>poids de téléchargement estimé %1 (rayon %2 m) ; le monde décide, et compte un maillage sans script pour au moins 0.5</translation>
    </message>
</context>
<context>
    <name>veldrake::InWorldWindow</name>
    <message>
        <source>Export Mesh</source>
        <translation>Exporter le maillage</translation>
    </message>
    <message>
        <source>Save Face Texture</source>
        <translation>Enregistrer la texture de face</translation>
    </message>
    <message>
        <source>No texture to show. Press one of the Generate buttons in the VELDRAKE window, and the shape the world builds from the texture appears here.</source>
        <translation>Aucune texture à montrer. Appuyez sur l&apos;un des boutons Générer de la fenêtre VELDRAKE : la forme que le monde construit à partir de la texture apparaît ici.</translation>
    </message>
    <message>
        <source>Physics shape: a box of %1 triangles over the mesh. Estimated download weight of the whole mesh %2; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 is the box&apos;s triangles, 12; %2 the estimated download weight of the whole mesh, such as 0.33.</extracomment>
        <translation>Forme physique : une boîte de %1 triangles autour du maillage. Poids de téléchargement estimé du maillage entier %2 ; le monde décide, et compte un maillage sans script pour au moins 0.5.</translation>
    </message>
    <message>
        <source>High level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niveau haut : %1 triangles, %2 sommets, erreur maximale %3 % de la profondeur. Poids de téléchargement estimé du maillage entier %4 ; le monde décide, et compte un maillage sans script pour au moins 0.5.</translation>
    </message>
    <message>
        <source>Medium level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niveau moyen : %1 triangles, %2 sommets, erreur maximale %3 % de la profondeur. Poids de téléchargement estimé du maillage entier %4 ; le monde décide, et compte un maillage sans script pour au moins 0.5.</translation>
    </message>
    <message>
        <source>Low level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niveau bas : %1 triangles, %2 sommets, erreur maximale %3 % de la profondeur. Poids de téléchargement estimé du maillage entier %4 ; le monde décide, et compte un maillage sans script pour au moins 0.5.</translation>
    </message>
    <message>
        <source>Lowest level: %1 triangles, %2 vertices, largest error %3 % of the depth. Estimated download weight of the whole mesh %4; the world decides, and counts an unscripted mesh as at least 0.5.</source>
        <extracomment>%1 triangles, %2 vertices, %3 the largest error in per cent of the depth, %4 the download weight.</extracomment>
        <translation>Niveau le plus bas : %1 triangles, %2 sommets, erreur maximale %3 % de la profondeur. Poids de téléchargement estimé du maillage entier %4 ; le monde décide, et compte un maillage sans script pour au moins 0.5.</translation>
    </message>
    <message>
        <source>&amp;Sculpt</source>
        <translation>Prim &amp;sculptée</translation>
    </message>
    <message>
        <source>&amp;Mesh to upload</source>
        <translation>&amp;Maillage à importer</translation>
    </message>
    <message>
        <source>&amp;Level of detail:</source>
        <translation>&amp;Niveau de détail :</translation>
    </message>
    <message>
        <source>%1 (far off)</source>
        <translation>%1 (au loin)</translation>
    </message>
    <message>
        <source>%1 (close by)</source>
        <translation>%1 (de près)</translation>
    </message>
    <message>
        <source>High (close by)</source>
        <translation>Haut (de près)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lowest (far off)</source>
        <translation>Le plus bas (au loin)</translation>
    </message>
    <message>
        <source>Physics shape</source>
        <translation>Forme physique</translation>
    </message>
    <message>
        <source>&amp;Wire on top</source>
        <translation>&amp;Fil de fer par-dessus</translation>
    </message>
    <message>
        <source>Show the &amp;picture</source>
        <translation>Afficher l&apos;&amp;image</translation>
    </message>
    <message>
        <source>&amp;Export mesh...</source>
        <translation>&amp;Exporter le maillage...</translation>
    </message>
    <message>
        <source>Save face &amp;texture...</source>
        <translation>Enregistrer la &amp;texture de face...</translation>
    </message>
    <message>
        <source>The shape the world builds from the sculpt texture, lit from over your left shoulder; faces seen from inside show red. Drag to turn it, turn the wheel to zoom; with the keyboard, the arrow keys turn it and + and - zoom.</source>
        <translation>La forme que le monde construit à partir de la texture sculptie, éclairée par-dessus votre épaule gauche ; les faces vues de l&apos;intérieur sont rouges. Faites glisser pour la tourner, la molette pour zoomer ; au clavier, les flèches la tournent et + et - zooment.</translation>
    </message>
    <message>
        <source>Shaded in-world shape</source>
        <translation>Forme ombrée dans le monde</translation>
    </message>
    <message>
        <source>Show the shape the world builds from the sculpt texture.</source>
        <translation>Montrer la forme que le monde construit à partir de la texture sculptie.</translation>
    </message>
    <message>
        <source>Sculpt</source>
        <translation>Prim sculptée</translation>
    </message>
    <message>
        <source>Show the mesh to upload instead, made from the picture itself: up to thousands of triangles, closest where the relief needs them, in four levels of detail and a physics shape.</source>
        <translation>Montrer plutôt le maillage à importer, fait à partir de l&apos;image elle-même : jusqu&apos;à des milliers de triangles, plus serrés là où le relief en a besoin, en quatre niveaux de détail et une forme physique.</translation>
    </message>
    <message>
        <source>Mesh to upload</source>
        <translation>Maillage à importer</translation>
    </message>
    <message>
        <source>The level of detail the world builds the shape at: 3 close by, at most 33 x 33 points, then fewer as it is seen from farther off, down to 7 x 7 at 0.</source>
        <translation>Le niveau de détail auquel le monde construit la forme : 3 de près, au plus 33 x 33 points, puis moins à mesure qu&apos;elle est vue de plus loin, jusqu&apos;à 7 x 7 à 0.</translation>
    </message>
    <message>
        <source>Level of detail</source>
        <translation>Niveau de détail</translation>
    </message>
    <message>
        <source>The level of the mesh to upload that the world shows at each distance, from high close by to lowest far off, or the box the world uses for collisions.</source>
        <translation>Le niveau du maillage à importer que le monde montre à chaque distance, du haut de près au plus bas au loin, ou la boîte que le monde utilise pour les collisions.</translation>
    </message>
    <message>
        <source>Level of the mesh</source>
        <translation>Niveau du maillage</translation>
    </message>
    <message>
        <source>Draw the edges of the world&apos;s triangles over the shaded faces.</source>
        <translation>Dessiner les arêtes des triangles du monde par-dessus les faces ombrées.</translation>
    </message>
    <message>
        <source>Wire on top</source>
        <translation>Fil de fer par-dessus</translation>
    </message>
    <message>
        <source>Lay the picture on the shape where the world&apos;s texture coordinates put it, as the world shows the face texture.</source>
        <translation>Poser l&apos;image sur la forme là où les coordonnées de texture du monde la placent, comme le monde montre la texture de face.</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Write the mesh to upload as COLLADA files: NAME.dae and its levels NAME_LOD2, NAME_LOD1, NAME_LOD0, the physics shape NAME_PHYS and the face texture NAME.png. In the viewer&apos;s uploader, load each level from its file and the physics from NAME_PHYS.dae.</source>
        <translation>Écrire le maillage à importer en fichiers COLLADA : NAME.dae et ses niveaux NAME_LOD2, NAME_LOD1, NAME_LOD0, la forme physique NAME_PHYS et la texture de face NAME.png. Dans l&apos;importateur du viewer, chargez chaque niveau depuis son fichier et la physique depuis NAME_PHYS.dae.</translation>
    </message>
    <message>
        <source>Export mesh</source>
        <translation>Exporter le maillage</translation>
    </message>
    <message>
        <source>Save the picture as the face texture of the sculpted prim: a PNG that lines up with the relief when it is laid on the prim&apos;s face at repeats 1 and offset 0.</source>
        <translation>Enregistrer l&apos;image comme texture de face de la prim sculptée : un PNG qui s&apos;aligne sur le relief quand il est posé sur la face de la prim avec répétitions 1 et décalage 0.</translation>
    </message>
    <message>
        <source>Save face texture</source>
        <translation>Enregistrer la texture de face</translation>
    </message>
    <message>
        <source>What the world builds from this texture or this mesh: its points or triangles, how far they depart from the relief, and what it will cost.</source>
        <translation>Ce que le monde construit à partir de cette texture ou de ce maillage : ses points ou triangles, leur écart au relief, et ce que cela coûtera.</translation>
    </message>
    <message>
        <source>In-world figures</source>
        <translation>Chiffres dans le monde</translation>
    </message>
    <message>
        <source>The world builds no shape from this texture: %1.</source>
        <translation>Le monde ne construit aucune forme à partir de cette texture : %1.</translation>
    </message>
    <message>
        <source>No mesh to upload can be made of this picture: %1.</source>
        <translation>Aucun maillage à importer ne peut être fait de cette image : %1.</translation>
    </message>
    <message>
        <source>Making the mesh to upload from the picture...</source>
        <translation>Fabrication du maillage à importer à partir de l&apos;image...</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire ne suffit pas</translation>
    </message>
    <message>
        <source>COLLADA mesh (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.dae&quot;.</extracomment>
        <translation>Maillage COLLADA (%1)</translation>
    </message>
    <message>
        <source>The mesh was not exported: a mesh to upload is written as a .dae file, and &quot;%1&quot; ends otherwise. Export it again under a name ending in .dae.</source>
        <translation>Le maillage n&apos;a pas été exporté : un maillage à importer s&apos;écrit dans un fichier .dae, et « %1 » finit autrement. Exportez-le de nouveau sous un nom finissant par .dae.</translation>
    </message>
    <message>
        <source>These files of the mesh are there already, and exporting replaces them:
%1

Replace them?</source>
        <translation>Ces fichiers du maillage existent déjà, et l&apos;exportation les remplace :
%1

Les remplacer ?</translation>
    </message>
    <message>
        <source>The mesh was not exported.
%1</source>
        <translation>Le maillage n&apos;a pas été exporté.
%1</translation>
    </message>
    <message>
        <source>Exported %1 with its levels, its physics shape and its face texture beside it. In the viewer&apos;s uploader load each level &quot;from file&quot; and the physics &quot;from file&quot; with %2.</source>
        <translation>%1 exporté, avec ses niveaux, sa forme physique et sa texture de face à côté. Dans l&apos;importateur du viewer, chargez chaque niveau « depuis un fichier » et la physique « depuis un fichier » avec %2.</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <extracomment>A save dialog&apos;s filter; %1 is the pattern of the ending, &quot;*.png&quot;.</extracomment>
        <translation>Image PNG (%1)</translation>
    </message>
    <message>
        <source>The face texture was not saved: it is saved as a .png file, and &quot;%1&quot; ends otherwise. Save it again under a name ending in .png.</source>
        <translation>La texture de face n&apos;a pas été enregistrée : elle s&apos;enregistre dans un fichier .png, et « %1 » finit autrement. Enregistrez-la de nouveau sous un nom finissant par .png.</translation>
    </message>
    <message>
        <source>face texture</source>
        <translation>la texture de face</translation>
    </message>
    <message>
        <source>The face texture was not saved.
%1</source>
        <translation>La texture de face n&apos;a pas été enregistrée.
%1</translation>
    </message>
    <message>
        <source>Saved the face texture as %1. Laid on the sculpted prim&apos;s face at repeats 1 and offset 0, it lines up with the relief.</source>
        <translation>Texture de face enregistrée sous %1. Posée sur la face de la prim sculptée avec répétitions 1 et décalage 0, elle s&apos;aligne sur le relief.</translation>
    </message>
    <message>
        <source>In-world shape</source>
        <translation>Forme dans le monde</translation>
    </message>
</context>
<context>
    <name>veldrake::MainWindow</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of patterns, &quot;*.bmp *.gif ...&quot;.</extracomment>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>24-bit bitmap (%1)</source>
        <extracomment>Save dialog filters; %1 is the pattern of the format&apos;s ending, &quot;*.bmp&quot;.</extracomment>
        <translation>Bitmap 24 bits (%1)</translation>
    </message>
    <message>
        <source>PNG picture (%1)</source>
        <translation>Image PNG (%1)</translation>
    </message>
    <message>
        <source>TGA picture (%1)</source>
        <translation>Image TGA (%1)</translation>
    </message>
    <message>
        <source>The picture was taken; these dropped files are not pictures and were left out: %1.</source>
        <translation>L&apos;image a été prise ; ces fichiers déposés ne sont pas des images et ont été laissés de côté : %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.</source>
        <translation>
            <numerusform>L&apos;image a été prise ; ces fichiers déposés ne sont pas des images et ont été laissés de côté : %1 et %n autre.</numerusform>
            <numerusform>L&apos;image a été prise ; ces fichiers déposés ne sont pas des images et ont été laissés de côté : %1 et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Save Texture As</source>
        <translation>Enregistrer la texture sous</translation>
    </message>
    <message>
        <source>The picture on the clipboard cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>L&apos;image du presse-papiers ne peut être lue : elle est abîmée ou trop grande. L&apos;image affichée est gardée.</translation>
    </message>
    <message>
        <source>The dropped picture cannot be read: it is damaged or too large. The picture shown is kept.</source>
        <translation>L&apos;image déposée ne peut être lue : elle est abîmée ou trop grande. L&apos;image affichée est gardée.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture or a picture file, then press &quot;Paste image =&gt;&quot; again.</source>
        <translation>Le presse-papiers ne contient aucune image. Copiez une image ou un fichier d&apos;image, puis appuyez de nouveau sur « Coller l&apos;image =&gt; ».</translation>
    </message>
    <message>
        <source>The texture was not saved.
%1</source>
        <translation>La texture n&apos;a pas été enregistrée.
%1</translation>
    </message>
    <message>
        <source>Saved !</source>
        <translation>Enregistrée !</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistrée sous %1</translation>
    </message>
    <message>
        <source>The texture was not saved: a texture is saved as a .bmp, .png or .tga file, and &quot;%1&quot; ends otherwise. Save it again under one of these endings.</source>
        <translation>La texture n&apos;a pas été enregistrée : une texture s&apos;enregistre dans un fichier .bmp, .png ou .tga, et « %1 » finit autrement. Enregistrez-la de nouveau avec l&apos;une de ces extensions.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Generate 256 X256</source>
        <translation>Générer 256 x 256</translation>
    </message>
    <message>
        <source>Generate 128 X 128</source>
        <translation>Générer 128 x 128</translation>
    </message>
    <message>
        <source>Generate 64 X 64</source>
        <translation>Générer 64 x 64</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Paste image =&gt;</source>
        <translation>Coller l&apos;image =&gt;</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>inverser</translation>
    </message>
    <message>
        <source>Save Texture</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Says &quot;Saved !&quot; once the texture is written; point here then to see where.</source>
        <translation>Affiche « Enregistrée ! » une fois la texture écrite ; pointez ici ensuite pour voir où.</translation>
    </message>
    <message>
        <source>Take the picture on the clipboard, or a copied picture file, as the picture to convert (Ctrl+V). You can also drop a picture file on the window, or open one (Ctrl+O).</source>
        <translation>Prendre l&apos;image du presse-papiers, ou un fichier d&apos;image copié, comme image à convertir (Ctrl+V). Vous pouvez aussi déposer un fichier d&apos;image sur la fenêtre, ou en ouvrir un (Ctrl+O).</translation>
    </message>
    <message>
        <source>Tick to turn the relief inside out: dark parts of the picture stand high and light parts sink. Takes effect at the next Generate.</source>
        <translation>Cochez pour retourner le relief : les parties sombres de l&apos;image montent et les claires s&apos;enfoncent. Prend effet au prochain Générer.</translation>
    </message>
    <message>
        <source>Make a 64 x 64 sculpt texture and its relief from the picture. This is the size to upload: Second Life builds at most 33 x 33 points from any sculpt map, so 64 x 64 gives the whole shape and is stored without loss.</source>
        <translation>Faire une texture sculptie de 64 x 64 et son relief à partir de l&apos;image. C&apos;est la taille à importer : Second Life construit au plus 33 x 33 points à partir de toute carte sculptie, donc 64 x 64 donne la forme entière et est stockée sans perte.</translation>
    </message>
    <message>
        <source>Make a 128 x 128 sculpt texture and its relief from the picture. Second Life stores maps over 128 x 128 lossy when they are uploaded and reads at most 128 x 128 of a map, but builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Faire une texture sculptie de 128 x 128 et son relief à partir de l&apos;image. Second Life stocke avec perte les cartes de plus de 128 x 128 à l&apos;importation et lit au plus 128 x 128 d&apos;une carte, mais construit au plus 33 x 33 points à partir de toute carte : 64 x 64 donne la même forme, sans perte.</translation>
    </message>
    <message>
        <source>Make a 256 x 256 sculpt texture and its relief from the picture, for a finer preview. Second Life stores maps over 128 x 128 lossy when they are uploaded, reads at most 128 x 128 of a map and builds at most 33 x 33 points from any map: 64 x 64 gives the same shape, without loss.</source>
        <translation>Faire une texture sculptie de 256 x 256 et son relief à partir de l&apos;image, pour un aperçu plus fin. Second Life stocke avec perte les cartes de plus de 128 x 128 à l&apos;importation, lit au plus 128 x 128 d&apos;une carte et construit au plus 33 x 33 points à partir de toute carte : 64 x 64 donne la même forme, sans perte.</translation>
    </message>
    <message>
        <source>End VELDRAKE (Ctrl+Q). Nothing is asked: save your texture first.</source>
        <translation>Quitter VELDRAKE (Ctrl+Q). Rien n&apos;est demandé : enregistrez d&apos;abord votre texture.</translation>
    </message>
    <message>
        <source>Picture to convert</source>
        <translation>Image à convertir</translation>
    </message>
    <message>
        <source>Light parts of the picture stand high, dark parts lie deep; the other way round with invert ticked.</source>
        <translation>Les parties claires de l&apos;image montent, les sombres sont en creux ; l&apos;inverse quand « inverser » est coché.</translation>
    </message>
    <message>
        <source>Height legend: light is high, dark is deep</source>
        <translation>Légende des hauteurs : clair est haut, sombre est creux</translation>
    </message>
    <message>
        <source>Any picture will do: its colours are read as grey, from black, the deepest, to white, the highest.</source>
        <translation>Toute image convient : ses couleurs sont lues en gris, du noir, le plus creux, au blanc, le plus haut.</translation>
    </message>
    <message>
        <source>The result of the last Generate. Press New (Escape) to go back to the picture.</source>
        <translation>Le résultat du dernier Générer. Appuyez sur « Nouvelle » (Échap) pour revenir à l&apos;image.</translation>
    </message>
    <message>
        <source>The sculpt texture: red runs across the shape, green up it, blue is the height. Save it and upload it as the sculpt map of a sculpted prim. Right-click it to save it where you choose (Ctrl+Shift+S) or to copy it (Ctrl+C).</source>
        <translation>La texture sculptie : le rouge suit la largeur de la forme, le vert sa hauteur, le bleu est l&apos;altitude. Enregistrez-la et importez-la comme carte sculptie d&apos;une prim sculptée. Clic droit pour l&apos;enregistrer où vous voulez (Ctrl+Maj+S) ou la copier (Ctrl+C).</translation>
    </message>
    <message>
        <source>Sculpt texture</source>
        <translation>Texture sculptie</translation>
    </message>
    <message>
        <source>Save the sculpt texture as a 24-bit bitmap named after the date and time, in the folder VELDRAKE was started from (Ctrl+S). To choose the folder, the name and the format, use Save Texture As (Ctrl+Shift+S).</source>
        <translation>Enregistrer la texture sculptie en bitmap 24 bits nommé d&apos;après la date et l&apos;heure, dans le dossier d&apos;où VELDRAKE a été lancé (Ctrl+S). Pour choisir le dossier, le nom et le format, utilisez « Enregistrer la texture sous » (Ctrl+Maj+S).</translation>
    </message>
    <message>
        <source>The relief as a wireframe. Turn it with the slider below, tilt it with the slider on the right.</source>
        <translation>Le relief en fil de fer. Tournez-le avec le curseur du bas, inclinez-le avec celui de droite.</translation>
    </message>
    <message>
        <source>Relief preview</source>
        <translation>Aperçu du relief</translation>
    </message>
    <message>
        <source>Turn the relief around, 0 to 360 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Tourner le relief, de 0 à 360 degrés. Les flèches le déplacent d&apos;un degré, Page préc. et Page suiv. de dix, Début et Fin jusqu&apos;à un bout.</translation>
    </message>
    <message>
        <source>Turn the view</source>
        <translation>Tourner la vue</translation>
    </message>
    <message>
        <source>Tilt the view, 0 to 90 degrees. Arrow keys move it a degree, Page Up and Page Down ten, Home and End to either end.</source>
        <translation>Incliner la vue, de 0 à 90 degrés. Les flèches la déplacent d&apos;un degré, Page préc. et Page suiv. de dix, Début et Fin jusqu&apos;à un bout.</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Incliner la vue</translation>
    </message>
    <message>
        <source>Back to the picture, to change it or generate again (Escape).</source>
        <translation>Revenir à l&apos;image, pour la changer ou générer de nouveau (Échap).</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at %3% to fit. Its grey levels become the heights, read from the whole picture at its own size. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels, %3 the scale shown, in percent (&quot;17&quot;).</extracomment>
        <translation>L&apos;image à convertir : %1 x %2 pixels, affichée à %3 % pour tenir. Ses niveaux de gris deviennent les hauteurs, lus sur toute l&apos;image à sa propre taille. Ouvrez-en une (Ctrl+O), collez-en une (Ctrl+V), déposez un fichier d&apos;image sur la fenêtre, ou nommez-en une au lancement : veldrake image.jpg</translation>
    </message>
    <message>
        <source>The picture to convert: %1 x %2 pixels, shown at its own size. Its grey levels become the heights. Open one (Ctrl+O), paste one (Ctrl+V), drop a picture file on the window, or name one at start: veldrake picture.jpg</source>
        <extracomment>%1 x %2 is the picture&apos;s width and height in pixels.</extracomment>
        <translation>L&apos;image à convertir : %1 x %2 pixels, affichée à sa propre taille. Ses niveaux de gris deviennent les hauteurs. Ouvrez-en une (Ctrl+O), collez-en une (Ctrl+V), déposez un fichier d&apos;image sur la fenêtre, ou nommez-en une au lancement : veldrake image.jpg</translation>
    </message>
    <message>
        <source>Save Texture As...</source>
        <translation>Enregistrer la texture sous...</translation>
    </message>
    <message>
        <source>Copy Texture</source>
        <translation>Copier la texture</translation>
    </message>
    <message>
        <source>Show the in-world shape</source>
        <translation>Montrer la forme dans le monde</translation>
    </message>
    <message>
        <source>Open picture...</source>
        <translation>Ouvrir une image...</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>This tool generates the embossed model and the Second Life sculpties texture from the picture of your choice. Your picture will be interpreted as a grey scale.</source>
        <translation>Cet outil crée, à partir de l&apos;image de votre choix, le modèle en relief et la texture sculptie pour Second Life. Votre image est lue en niveaux de gris.</translation>
    </message>
</context>
</TS>
