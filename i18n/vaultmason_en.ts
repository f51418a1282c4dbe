<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Cp1250Field</name>
    <message>
        <source>Znaku „%1” nie ma w stronie kodowej 1250 pliku projektu; %2</source>
        <translation>The character “%1” is not in the project file&apos;s code page 1250; %2</translation>
    </message>
    <message>
        <source>%1 / %2 znaków (tyle mieści pole pliku)</source>
        <translation>%1 / %2 characters (as many as the file&apos;s field holds)</translation>
    </message>
    <message>
        <source>Najwyżej %1 znaków ze strony kodowej 1250 (polskie litery tak, inne pisma nie)</source>
        <translation>At most %1 characters of code page 1250 (Polish letters allowed, other scripts not)</translation>
    </message>
</context>
<context>
    <name>ObjectPage</name>
    <message>
        <source>Lara</source>
        <translation>Lara</translation>
    </message>
    <message>
        <source>Stwory</source>
        <translation>Creatures</translation>
    </message>
    <message>
        <source>Przedmioty</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Przełączniki i drzwi</source>
        <translation>Switches and doors</translation>
    </message>
    <message>
        <source>Pułapki</source>
        <translation>Traps</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ProblemsWindow</name>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>ostrzeżenie</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>uwaga</source>
        <translation>note</translation>
    </message>
    <message>
        <source>pom. %1</source>
        <translation>room %1</translation>
    </message>
    <message>
        <source>obiekt %1</source>
        <translation>object %1</translation>
    </message>
    <message>
        <source>Błędy: %1  Ostrzeżenia: %2</source>
        <translation>Errors: %1  Warnings: %2</translation>
    </message>
    <message>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
</context>
<context>
    <name>ShapeGlyphs</name>
    <message>
        <source>płaski</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>blok na 4 kliki</source>
        <translation>4-click block</translation>
    </message>
    <message>
        <source>blok na 3 kliki</source>
        <translation>3-click block</translation>
    </message>
    <message>
        <source>blok na 2 kliki</source>
        <translation>2-click block</translation>
    </message>
    <message>
        <source>blok na 1 klik</source>
        <translation>1-click block</translation>
    </message>
    <message>
        <source>skos z 2 do 0 klików</source>
        <translation>slope from 2 to 0 clicks</translation>
    </message>
    <message>
        <source>skos z 4 do 2 klików</source>
        <translation>slope from 4 to 2 clicks</translation>
    </message>
    <message>
        <source>skos z 2 do 4 klików</source>
        <translation>slope from 2 to 4 clicks</translation>
    </message>
    <message>
        <source>skos z 0 do 2 klików</source>
        <translation>slope from 0 to 2 clicks</translation>
    </message>
    <message>
        <source>skos z 4 do 0 klików</source>
        <translation>slope from 4 to 0 clicks</translation>
    </message>
    <message>
        <source>skos z 0 do 4 klików</source>
        <translation>slope from 0 to 4 clicks</translation>
    </message>
    <message>
        <source>Kształt %1 – %2</source>
        <translation>Shape %1 – %2</translation>
    </message>
</context>
<context>
    <name>SolidTexture</name>
    <message>
        <source>Nie da się odczytać pliku %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Nie ma pliku %1.</source>
        <translation>There is no file %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1” (profil %2)</source>
        <translation>“%1” (profile %2)</translation>
    </message>
    <message>
        <source>%1 zakończył pracę od razu, bez błędu; jego wyjście jest w %2</source>
        <translation>%1 ended at once without an error; its output is in %2</translation>
    </message>
    <message>
        <source>Uruchomiono %1; jego wyjście trafia do %2</source>
        <translation>Started %1; its output goes to %2</translation>
    </message>
    <message>
        <source>Profil %1 nie podaje programu silnika.</source>
        <translation>The profile %1 names no engine program.</translation>
    </message>
    <message>
        <source>Program silnika %1 nie istnieje.</source>
        <translation>The engine program %1 does not exist.</translation>
    </message>
    <message>
        <source>Program silnika %1 nie jest plikiem wykonywalnym.</source>
        <translation>The engine program %1 is not an executable file.</translation>
    </message>
    <message>
        <source>Folder roboczy „%1” profilu %2 nie istnieje.</source>
        <translation>The working folder “%1” of the profile %2 does not exist.</translation>
    </message>
    <message>
        <source>Nie można zapisać dziennika silnika %1: %2</source>
        <translation>Cannot write the engine&apos;s log %1: %2</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu silnika %1: %2</source>
        <translation>Cannot start the engine program %1: %2</translation>
    </message>
    <message>
        <source>Program silnika %1 nie może pracować w swoim folderze roboczym: %2</source>
        <translation>The engine program %1 cannot work in its working folder: %2</translation>
    </message>
    <message>
        <source>został zakończony sygnałem %1</source>
        <translation>was ended by signal %1</translation>
    </message>
    <message>
        <source>zakończył pracę ze stanem %1</source>
        <translation>ended with exit status %1</translation>
    </message>
    <message>
        <source>Silnik %1 %2 w pierwszych dwóch sekundach. Ostatnie wiersze jego dziennika %3:
%4</source>
        <translation>The engine %1 %2 within its first two seconds. The last lines of its log %3:
%4</translation>
    </message>
    <message>
        <source>Nie można było śledzić startu programu silnika %1.</source>
        <translation>The start of the engine program %1 could not be watched.</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source> - PRAWY PRZYCISK MYSZY                =    Obraca pomieszczenie. </source>
        <translation> - RIGHT MOUSE BUTTON                =    Rotates the room. </translation>
    </message>
    <message>
        <source> - CTRL+PRAWY PRZYCISK MYSZY        =    Zoom +/-  .</source>
        <translation> - CTRL+RIGHT MOUSE BUTTON      =    Zoom +/-  .</translation>
    </message>
    <message>
        <source> - SHIFT+PRAWY PRZYCISK MYSZY       =    Przesuwa pomieszczenie.</source>
        <translation> - SHIFT+RIGHT MOUSE BUTTON     =    Moves the room.</translation>
    </message>
    <message>
        <source> - KLIKNIĘCIE                                        =    Kładzie kształty na podłodze.</source>
        <translation> - CLICK                                          =    Lays shapes on the floor.</translation>
    </message>
    <message>
        <source> - CTRL+KLIKNIĘCIE                              =    Kładzie kształty na suficie.</source>
        <translation> - CTRL+CLICK                                =    Lays shapes on the ceiling.</translation>
    </message>
    <message>
        <source> - SHIFT+KLIKNIĘCIE                              =    Kładzie obrócone kształty na podłodze.</source>
        <translation> - SHIFT+CLICK                               =    Lays rotated shapes on the floor.</translation>
    </message>
    <message>
        <source>-  SHIFT+CTRL+KLIKNIĘCIE                    =    Kładzie obrócone kształty na suficie.</source>
        <translation>-  SHIFT+CTRL+CLICK                     =    Lays rotated shapes on the ceiling.</translation>
    </message>
    <message>
        <source>-  ALT+KLIKNIĘCIE                                  =    Kładzie zaznaczony widok z portalu.</source>
        <translation>-  ALT+CLICK                                   =    Lays the selected portal view.</translation>
    </message>
    <message>
        <source> - STRZAŁKA W GÓRE/DÓŁ                     =    Wysokość zaznaczonego kształtu.</source>
        <translation> - UP/DOWN ARROW                        =    Height of the selected shape.</translation>
    </message>
    <message>
        <source> - KLIKNIĘCIE (przy sąsiednim pom.)         =    Czyni je aktualnym (nie tworzy przejścia: to robi P).</source>
        <translation> - CLICK (on a neighbouring room)   =    Makes it the current room (makes no doorway: P does).</translation>
    </message>
    <message>
        <source> W oknie tekstur najedź kursorem na wybraną i naciskając 1,2,3 lub 4</source>
        <translation> In the texture window point at a texture and press 1, 2, 3 or 4</translation>
    </message>
    <message>
        <source> wybierz teksture dla podłogi ścian i sufitu.</source>
        <translation> to choose the texture for the floor, the walls and the ceiling.</translation>
    </message>
    <message>
        <source>Najeź w oknie edycyjnym na jakiś sektor i wciśnij Spacje dla zamiany tekstury na zaznaczoną.</source>
        <translation>Point at a sector in the edit window and press Space to replace its texture with the chosen one.</translation>
    </message>
    <message>
        <source> Pole „Strony” okna tekstur: strony tekstur poziomu bazowego, każda tekstura w ramce; najechanie</source>
        <translation> The texture window&apos;s “Pages”: the base level&apos;s texture pages, each texture in a frame; pointing</translation>
    </message>
    <message>
        <source> pokazuje jej numer i rozmiar, KLIKNIĘCIE daje ją podłodze, PRAWY KLIK ścianie podłogi, 1-4 jak w kolumnach.</source>
        <translation> shows its number and size, CLICK gives it to the floor, RIGHT CLICK to the floor&apos;s wall, 1-4 as in the columns.</translation>
    </message>
    <message>
        <source>Klawisze okna głównego (działają, gdy okno główne ma klawiaturę; mysz nad widokiem 3D):</source>
        <translation>Keys of the main window (when the main window has the keyboard; mouse over the 3D view):</translation>
    </message>
    <message>
        <source> - P                     Przejście: od sektora ściany pod myszą, na szerokość „Szer.” (strona Portale),</source>
        <translation> - P                    Doorway: from the wall sector under the mouse, “Width” wide (Portals page),</translation>
    </message>
    <message>
        <source>                         łącza z boku po obu stronach i widoki portali w obie strony do pomieszczenia</source>
        <translation>                         side links on both sides and portal views both ways to the room</translation>
    </message>
    <message>
        <source>                         za ścianą (ściany zachodzą na siebie o dwa sektory). Jeden krok cofania.</source>
        <translation>                         behind the wall (the walls overlap by two sectors). One undo step.</translation>
    </message>
    <message>
        <source>                         Przycisk „Przejście” na stronie Portale robi to od ostatnio klikniętego sektora.</source>
        <translation>                         The “Doorway” button on the Portals page does it from the last clicked sector.</translation>
    </message>
    <message>
        <source> - SPACJA                Bierze tekstury i łącza sektora pod myszą do listwy narzędziowej.</source>
        <translation> - SPACE            Takes the textures and links of the sector under the mouse into the tool window.</translation>
    </message>
    <message>
        <source> - HOME                  Wyśrodkuj widok.</source>
        <translation> - HOME             Centres the view.</translation>
    </message>
    <message>
        <source> - INSERT                Kładzie wybrany typ obiektu na sektorze pod myszą.</source>
        <translation> - INSERT            Places the chosen object type on the sector under the mouse.</translation>
    </message>
    <message>
        <source> - KLIKNIĘCIE (strona Obiekty widoczna)  Zaznacza obiekt albo wybiera sektor dla „Połóż”,</source>
        <translation> - CLICK (Objects page open)  Selects an object or chooses the sector for “Place”,</translation>
    </message>
    <message>
        <source>                         nie zmieniając go (kształty i tekstury kładzie tylko inna strona).</source>
        <translation>                         without changing it (shapes and textures are laid by the other pages only).</translation>
    </message>
    <message>
        <source> - M                     Przesuwa zaznaczony obiekt na sektor pod myszą.</source>
        <translation> - M                    Moves the selected object to the sector under the mouse.</translation>
    </message>
    <message>
        <source> - R                     Obraca zaznaczony obiekt o 90°.</source>
        <translation> - R                    Rotates the selected object by 90°.</translation>
    </message>
    <message>
        <source> - SHIFT+KLIKNIĘCIE, CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza obszar sektorów dla wyzwalaczy:</source>
        <translation> - SHIFT+CLICK, CTRL+CLICK (Objects page)  Marks an area of sectors for triggers:</translation>
    </message>
    <message>
        <source>                         prostokąt od pierwszego zaznaczonego, albo dodaje lub zdejmuje sektor.</source>
        <translation>                         a rectangle from the first marked one, or adds or removes a sector.</translation>
    </message>
    <message>
        <source> - SHIFT+CTRL+KLIKNIĘCIE (strona Obiekty)  Zaznacza sam sektor pod myszą. Z SHIFT lub CTRL</source>
        <translation> - SHIFT+CTRL+CLICK (Objects page)  Marks the sector under the mouse alone. With SHIFT or CTRL</translation>
    </message>
    <message>
        <source>                         kliknięcie nigdy nie wybiera obiektu: zaznacza sektor pod nim.</source>
        <translation>                         a click never selects an object: it marks the sector under it.</translation>
    </message>
    <message>
        <source> - T                     Sektor pod myszą (albo cały obszar, gdy mysz jest nad nim) wyzwala</source>
        <translation> - T                    The sector under the mouse (or the whole area, when the mouse is over it) triggers</translation>
    </message>
    <message>
        <source>                         zaznaczony obiekt, też z innego pomieszczenia (zaznaczenie zostaje</source>
        <translation>                         the selected object, also one of another room (the selection stays</translation>
    </message>
    <message>
        <source>                         przy zmianie pomieszczenia; pasek stanu je pokazuje). Na sektorze</source>
        <translation>                         when the room changes; the status bar shows it). On the sector</translation>
    </message>
    <message>
        <source>                         przełącznika (dziurki od klucza) nowy wyzwalacz czeka na niego.</source>
        <translation>                         of a switch (keyhole) the new trigger waits for it.</translation>
    </message>
    <message>
        <source> - DELETE                Usuwa zaznaczony obiekt. Dalsze przedmioty i kamery dostają nowe</source>
        <translation> - DELETE          Deletes the selected object. The items and cameras after it get new</translation>
    </message>
    <message>
        <source>                         numery we wszystkich wyzwalaczach, też w danych podłogi z pliku</source>
        <translation>                         numbers in every trigger, also in the floor data of the items</translation>
    </message>
    <message>
        <source>                         przedmiotów; akcje wskazujące usunięty obiekt znikają (komunikat</source>
        <translation>                         file; actions pointing to the deleted object are removed (a message</translation>
    </message>
    <message>
        <source>                         je wymienia). Żadna zmiana nie kieruje wyzwalacza na inny obiekt:</source>
        <translation>                         lists them). No change points a trigger at another object:</translation>
    </message>
    <message>
        <source>                         gdy plik ma dane podłogi, których edytor nie odczytuje (mogą</source>
        <translation>                         when the file has floor data the editor cannot read (it may</translation>
    </message>
    <message>
        <source>                         wskazywać każdy obiekt), zmiana numerów (usunięcie obiektu lub</source>
        <translation>                         point at any object), renumbering (deleting an object or a</translation>
    </message>
    <message>
        <source>                         pomieszczenia, wklejenie, mniejsza siatka) jest odmawiana z nazwą</source>
        <translation>                         room, pasting, a smaller grid) is refused with the name of the</translation>
    </message>
    <message>
        <source>                         sektora; „Usuń” przy tym sektorze (strona Obiekty) usuwa te dane.</source>
        <translation>                         sector; “Delete” at that sector (Objects page) removes that data.</translation>
    </message>
    <message>
        <source> - ESCAPE                Kończy zaznaczenie obiektu.</source>
        <translation> - ESCAPE          Ends the object selection.</translation>
    </message>
    <message>
        <source> - CTRL+Z, CTRL+U        Cofnij.          CTRL+Y, CTRL+SHIFT+Z   Ponów.</source>
        <translation> - CTRL+Z, CTRL+U        Undo.            CTRL+Y, CTRL+SHIFT+Z   Redo.</translation>
    </message>
    <message>
        <source> - CTRL+C, CTRL+V        Kopiuj i wklej pomieszczenie. Skopiowane wyzwalacze (też „Kopiuj”</source>
        <translation> - CTRL+C, CTRL+V        Copy and paste the room. Copied triggers (also “Copy”</translation>
    </message>
    <message>
        <source>                         wyzwalaczy) pamiętają obiekty, nie numery: wklejone wskazują te</source>
        <translation>                         of triggers) remember objects, not numbers: pasted ones point at the</translation>
    </message>
    <message>
        <source>                         same obiekty (kopie obiektów pomieszczenia), a akcje wskazujące</source>
        <translation>                         same objects (the copies of the room&apos;s objects), and actions pointing</translation>
    </message>
    <message>
        <source>                         obiekty, których już nie ma, pomijają.</source>
        <translation>                         at objects that are gone are left out.</translation>
    </message>
    <message>
        <source> - F3 Otwórz   CTRL+S Zapisz   CTRL+B Otwórz bazowy   F10 Buduj level</source>
        <translation> - F3 Open   CTRL+S Save   CTRL+B Open base level   F10 Build level</translation>
    </message>
    <message>
        <source> - F5 Graj     SHIFT+F5 Graj od widoku   F1 Opis klawiszy   CTRL+T Pokaż tekstury</source>
        <translation> - F5 Play     SHIFT+F5 Play from the view   F1 Key guide   CTRL+T Show textures</translation>
    </message>
    <message>
        <source> - F4 Plan poziomu (obok widoku 3D)   F6 Widok z góry   F7 Czy dojdzie?</source>
        <translation> - F4 Level plan (beside the 3D view)   F6 View from above   F7 Can it reach?</translation>
    </message>
    <message>
        <source> - CTRL+1 Bez nakładki   CTRL+2 Nakładka: boksy   CTRL+3 Nakładka: strefy</source>
        <translation> - CTRL+1 No overlay   CTRL+2 Overlay: boxes   CTRL+3 Overlay: zones</translation>
    </message>
    <message>
        <source> - Na planie: KLIKNIĘCIE czyni pomieszczenie aktualnym albo zaznacza obiekt, PRZECIĄGNIĘCIE</source>
        <translation> - On the plan: CLICK makes a room current or selects an object, DRAGGING</translation>
    </message>
    <message>
        <source>                         przesuwa plan, KÓŁKO MYSZY przybliża. Przy „Czy dojdzie?” KLIKNIĘCIE</source>
        <translation>                         moves the plan, the MOUSE WHEEL zooms. With “Can it reach?” a CLICK</translation>
    </message>
    <message>
        <source>                         wskazuje cel drogi zaznaczonego stworzenia, SHIFT+KLIKNIĘCIE jej start.</source>
        <translation>                         points at the goal of the selected creature&apos;s path, SHIFT+CLICK at its start.</translation>
    </message>
    <message>
        <source> - F9 Pokaż problemy: ENTER lub dwuklik w liście przechodzi na miejsce, „Napraw” naprawia</source>
        <translation> - F9 Show problems: ENTER or a double click in the list goes to the place, “Fix” fixes</translation>
    </message>
    <message>
        <source> - SHIFT+INSERT Dodaj pomieszczenie   CTRL+INSERT Edytuj właściwości</source>
        <translation> - SHIFT+INSERT Add room       CTRL+INSERT Edit properties</translation>
    </message>
    <message>
        <source> - CTRL+DELETE Usuń pomieszczenie     CTRL+L Klonuj pomieszczenie</source>
        <translation> - CTRL+DELETE Delete room   CTRL+L Clone room</translation>
    </message>
    <message>
        <source>Oświetlenie („Pokaż oświetlenie”, widoki bryłowy i teksturowany): każdy wierzchołek jak w grze,</source>
        <translation>Lighting (“Show lighting”, solid and textured views): every vertex as in the game,</translation>
    </message>
    <message>
        <source> z tego samego wyliczenia co budowanie: światło ścian (0 jasne .. 31 ciemne; 16 = textura</source>
        <translation> from the same calculation as the build: the walls&apos; light (0 bright .. 31 dark; 16 = texture</translation>
    </message>
    <message>
        <source> bez zmian, 0 = dwa razy jaśniej) plus światła pomieszczenia, zanikające do zera na „Zanik”.</source>
        <translation> unchanged, 0 = twice as bright) plus the room&apos;s lights, fading to nothing at “Fade”.</translation>
    </message>
    <message>
        <source> Pomieszczenie bez świateł wygląda tak ciemno, jak w grze. Nowe światło: pełna jasność</source>
        <translation> A room without lights looks as dark as in the game. A new light: full intensity</translation>
    </message>
    <message>
        <source> (8191), zanik 4096 (cztery bloki) - wyraźnie rozjaśnia ściany wokół. Zaznaczone światło</source>
        <translation> (8191), fade 4096 (four blocks) - clearly brightens the walls around. The selected light</translation>
    </message>
    <message>
        <source> pokazuje swój zasięg: okręgi o promieniu zaniku w jego kolorze.</source>
        <translation> shows its reach: circles of the fade&apos;s radius in its colour.</translation>
    </message>
    <message>
        <source>W polu tekstowym lub liczbowym klawisze edycji (CTRL+Z...) działają w tym polu.</source>
        <translation>In a text or number field the editing keys (CTRL+Z...) work in that field.</translation>
    </message>
    <message>
        <source> Cyfry wpisywane w pole zostają w polu; kliknięcie w okno tekstur zabiera klawiaturę z pola.</source>
        <translation> Digits typed into a field stay in the field; a click in the texture window takes the keyboard from the field.</translation>
    </message>
    <message>
        <source> Tomb Raider 3 mierzy zanik ćwiartką odległości: tam nowe światło ma zanik 1024 (też cztery bloki).</source>
        <translation> Tomb Raider 3 stores the fade as a quarter of the distance: there a new light has fade 1024 (also four blocks).</translation>
    </message>
    <message>
        <source> Światło sięga przez przejścia do sąsiednich pomieszczeń (bez „tylko to pomieszczenie”);</source>
        <translation> A light reaches through doorways into the neighbouring rooms (unless “this room only” is ticked);</translation>
    </message>
    <message>
        <source> cienie i okluzja otoczenia - tak, jak je ustawia okno budowy levelu i zapisuje projekt.</source>
        <translation> shadows and ambient occlusion as the level build window sets them and the project keeps them.</translation>
    </message>
    <message>
        <source> - F8 Stan odwrócony: alternatywy pomieszczeń w ich miejscu (widok 3D, plan, strefy)</source>
        <translation> - F8 Flipmap: the alternate rooms in their places (3D view, plan, zones)</translation>
    </message>
    <message>
        <source>                         Przedmioty kładź w pomieszczeniu bazowym: gry nie pokazują ich</source>
        <translation>                         Put items in the base room: the games do not show them in</translation>
    </message>
    <message>
        <source>                         w alternatywie (statyczne obiekty zamieniają się razem z nią).</source>
        <translation>                         the alternate room (static meshes swap along with it).</translation>
    </message>
    <message>
        <source>                         Pomieszczenie i jego alternatywa mają jeden rozmiar.</source>
        <translation>                         A room and its alternate room have one size.</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Opis levelu</source>
        <translation>Level description</translation>
    </message>
    <message>
        <source>Komentarz</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Level bazowy</source>
        <translation>Base level</translation>
    </message>
    <message>
        <source>Ust. przedmiotów</source>
        <translation>Items file</translation>
    </message>
    <message>
        <source>Ust. świateł/tekstur</source>
        <translation>Meshes file</translation>
    </message>
    <message>
        <source>Pliki skryptów</source>
        <translation>Script files</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>„%1” nie mieści się w pliku projektu (%2 znaków strony kodowej 1250):</source>
        <translation>“%1” does not fit in the project file (%2 characters of code page 1250):</translation>
    </message>
    <message>
        <source> znaki „%1” zostałyby zapisane jako „?”;</source>
        <translation> the characters “%1” would be saved as “?”;</translation>
    </message>
    <message>
        <source> koniec „%1” zostałby obcięty;</source>
        <translation> the end “%1” would be cut off;</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Brak stron tekstur</source>
        <translation>No texture pages</translation>
    </message>
    <message>
        <source>Strona %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>autosave_objects</name>
    <message>
        <source>Nie odczytano obiektów kopii: ich układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation>The copy&apos;s objects were not read: their layout depends on the base level, which is not open.</translation>
    </message>
    <message>
        <source>Nie odczytano obiektów kopii: %1</source>
        <translation>The copy&apos;s objects were not read: %1</translation>
    </message>
</context>
<context>
    <name>base_level</name>
    <message>
        <source>Nie ma pliku poziomu bazowego: %1

%2</source>
        <translation>There is no base level file: %1

%2</translation>
    </message>
    <message>
        <source>To nie jest poziom, który edytor umie czytać: %1

%2</source>
        <translation>This is not a level the editor can read: %1

%2</translation>
    </message>
</context>
<context>
    <name>doorway</name>
    <message>
        <source>%1 sektor</source>
        <translation>%1 sector</translation>
    </message>
    <message>
        <source>%1 sektory</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <source>%1 sektorów</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <source>%1 blok</source>
        <translation>%1 block</translation>
    </message>
    <message>
        <source>%1 bloki</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <source>%1 bloków</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <source>Brak pomieszczenia: przejście łączy aktualne pomieszczenie z sąsiednim.</source>
        <translation>No room: a doorway links the current room with a neighbouring one.</translation>
    </message>
    <message>
        <source>Najpierw wskaż sektor w ścianie aktualnego pomieszczenia, od którego zaczyna się przejście.</source>
        <translation>First pick the sector in the current room&apos;s wall where the doorway starts.</translation>
    </message>
    <message>
        <source>kolumna %1, rząd %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>Sektor (%1) nie leży w ścianie pomieszczenia: przejście zaczyna się w sektorze ściany, poza narożnikami.</source>
        <translation>The sector (%1) does not lie in the room&apos;s wall: a doorway starts in a wall sector, not in a corner.</translation>
    </message>
    <message>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika jest tylko 1 sektor. Zmniejsz „Szer.”.</source>
        <translation>A doorway %1 wide does not fit in the wall: from the sector (%2) to the corner there is only 1 sector. Make “Width” smaller.</translation>
    </message>
    <message>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika są tylko %3. Zmniejsz „Szer.”.</source>
        <translation>A doorway %1 wide does not fit in the wall: from the sector (%2) to the corner there are only %3. Make “Width” smaller.</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 styka się z tą ścianą tylko w części przejścia (%2 z %3): przesuń przejście albo zmniejsz „Szer.”.</source>
        <translation>Room %1 meets this wall along only part of the doorway (%2 of %3): move the doorway or make “Width” smaller.</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 styka się z tą ścianą, ale leży wyżej lub niżej: pomieszczenia nie mają wspólnej wysokości.</source>
        <translation>Room %1 meets this wall but lies higher or lower: the rooms have no height in common.</translation>
    </message>
    <message>
        <source>Żadne pomieszczenie nie styka się z tą ścianą w sektorze (%1): ściany obu pomieszczeń muszą zachodzić na siebie o dwa sektory, jak je ustawiają polecenia „Przesuń …” menu Pomieszczenia.</source>
        <translation>No room meets this wall at the sector (%1): the walls of both rooms must overlap by two sectors, as the “Move …” commands of the Rooms menu place them.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Z tą ścianą stykają się pomieszczenia %1: wybierz jedno w polu „Sąsiednie”.</source>
        <translation>Rooms %1 meet this wall: choose one in the “Neighbour” field.</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 ma już %2 widoków portali: usuń jeden, zanim dodasz przejście.</source>
        <translation>Room %1 already has %2 portal views: delete one before you add a doorway.</translation>
    </message>
    <message>
        <source>Przejście do pomieszczenia %1: %2 na %3 wysokości, łącza i widoki portali po obu stronach.</source>
        <translation>Doorway to room %1: %2 wide and %3 high, links and portal views on both sides.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Poz.X pomieszczenia %1</source>
        <translation>Pos.X of room %1</translation>
    </message>
    <message>
        <source>Poz.Y pomieszczenia %1</source>
        <translation>Pos.Y of room %1</translation>
    </message>
    <message>
        <source>Poz.Z pomieszczenia %1</source>
        <translation>Pos.Z of room %1</translation>
    </message>
    <message>
        <source>teksty budowania</source>
        <translation>build texts</translation>
    </message>
    <message>
        <source>zmiana obiektów</source>
        <translation>changing objects</translation>
    </message>
    <message>
        <source>zmiana projektu</source>
        <translation>changing the project</translation>
    </message>
    <message>
        <source>zmiana pomieszczenia %1</source>
        <translation>changing room %1</translation>
    </message>
    <message>
        <source>zmiana pomieszczeń %1</source>
        <translation>changing rooms %1</translation>
    </message>
    <message>
        <source>dodanie pomieszczenia %1</source>
        <translation>adding room %1</translation>
    </message>
    <message>
        <source>dodanie pomieszczeń %1–%2</source>
        <translation>adding rooms %1–%2</translation>
    </message>
    <message>
        <source>usunięcie pomieszczenia %1</source>
        <translation>deleting room %1</translation>
    </message>
    <message>
        <source>Poz.X pomieszczeń %1</source>
        <translation>Pos.X of rooms %1</translation>
    </message>
    <message>
        <source>Poz.Y pomieszczeń %1</source>
        <translation>Pos.Y of rooms %1</translation>
    </message>
    <message>
        <source>Poz.Z pomieszczeń %1</source>
        <translation>Pos.Z of rooms %1</translation>
    </message>
</context>
<context>
    <name>object_editing</name>
    <message>
        <source>Nie wybrano obiektu: najpierw kliknij obiekt.</source>
        <translation>No object selected: first click an object.</translation>
    </message>
    <message>
        <source>Najpierw otwórz poziom bazowy: obiekty biorą z niego swoje typy.</source>
        <translation>First open the base level: the objects take their types from it.</translation>
    </message>
    <message>
        <source>Obiekty należą do innego rodzaju poziomu niż poziom bazowy; nie można ich mieszać.</source>
        <translation>The objects belong to a different kind of level from the base level; they cannot be mixed.</translation>
    </message>
    <message>
        <source>Najpierw wybierz statyczny obiekt.</source>
        <translation>First choose a static mesh.</translation>
    </message>
    <message>
        <source>Najpierw wybierz dźwięk.</source>
        <translation>First choose a sound.</translation>
    </message>
    <message>
        <source>Najpierw kliknij sektor aktualnego pomieszczenia.</source>
        <translation>First click a sector of the current room.</translation>
    </message>
    <message>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na światło</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a light</translation>
    </message>
    <message>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na kamerę</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a camera</translation>
    </message>
    <message>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na źródło dźwięku</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a sound source</translation>
    </message>
    <message>
        <source>Najpierw wybierz typ na stronie „Obiekty”.</source>
        <translation>First choose a type on the “Objects” page.</translation>
    </message>
    <message>
        <source>%1 (typ %2) nie jest modelem poziomu bazowego i nie można go położyć.</source>
        <translation>%1 (type %2) is not a model in the base level and cannot be placed.</translation>
    </message>
    <message>
        <source>Wskaż sektor pomieszczenia wybranego obiektu (pomieszczenie %1).</source>
        <translation>Pick a sector of the selected object&apos;s room (room %1).</translation>
    </message>
    <message>
        <source>Tylko przedmioty i statyczne obiekty mają kierunek.</source>
        <translation>Only items and static meshes have a direction.</translation>
    </message>
    <message>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation>A static mesh rotates only by multiples of 90°</translation>
    </message>
    <message>
        <source>Światło</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Statyczny %1</source>
        <translation>Static mesh %1</translation>
    </message>
    <message>
        <source>Dźwięk %1</source>
        <translation>Sound %1</translation>
    </message>
    <message>
        <source>poza</source>
        <translation>outside</translation>
    </message>
    <message>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <source>%1: pom. %2 %3</source>
        <translation>%1: room %2 %3</translation>
    </message>
    <message>
        <source>Brak Lary</source>
        <translation>No Lara</translation>
    </message>
    <message>
        <source>Lara %1 razy: poziom ma mieć jedną</source>
        <translation>Lara placed %1 times: a level needs exactly one</translation>
    </message>
</context>
<context>
    <name>object_names</name>
    <message>
        <source>Obiekt #%1</source>
        <translation>Object #%1</translation>
    </message>
</context>
<context>
    <name>object_room_commands</name>
    <message>
        <source>Po przebudowie siatki pomieszczenia %1 usunięto to, co zostało poza nią:</source>
        <translation>After room %1&apos;s grid was rebuilt, what was left outside it was deleted:</translation>
    </message>
    <message>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięte obiekty:</source>
        <translation>Removed the trigger actions that pointed to the deleted objects:</translation>
    </message>
    <message>
        <source>Usunięto akcje wyzwalaczy wskazujące obiekty, których tu nie ma:</source>
        <translation>Removed the trigger actions that pointed to objects that are not here:</translation>
    </message>
    <message>
        <source>Razem z pomieszczeniem przesunięto jego alternatywę (pomieszczenie %1): gry zamieniają je w miejscu</source>
        <translation>Its alternate room (room %1) was moved with the room: the games swap them in place</translation>
    </message>
    <message>
        <source>Razem z alternatywą przesunięto pomieszczenie %1, którego jest alternatywą: gry zamieniają je w miejscu</source>
        <translation>Room %1, whose alternate room this is, was moved with it: the games swap them in place</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 i jego alternatywa (pomieszczenie %2) stoją w jednym miejscu: gry zamieniają je w miejscu, więc nie można dosunąć jednego do drugiego</source>
        <translation>Room %1 and its alternate room (room %2) stand in one place: the games swap them in place, so one cannot be moved next to the other</translation>
    </message>
</context>
<context>
    <name>objects</name>
    <message>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięty obiekt:</source>
        <translation>Removed the trigger actions that pointed to the deleted object:</translation>
    </message>
    <message>
        <source>kolumna %1, rząd %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>%1 i %2 innych</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Nie można tego zrobić: zmieniłyby się numery przedmiotów lub kamer, a dane podłogi, których edytor nie odczytuje (%1), mogą je wskazywać i wskazałyby wtedy inne obiekty. Usuń te dane (zaznacz sektor na stronie „Obiekty” i naciśnij „Usuń”) albo popraw plik przedmiotów.</source>
        <translation>This cannot be done: the numbers of items or cameras would change, and floor data the editor does not read (%1) may point to them and would then point to other objects. Delete that data (mark the sector on the “Objects” page and press “Delete”) or correct the items file.</translation>
    </message>
    <message>
        <source>Level bazowy nie ma statycznego obiektu o numerze %1</source>
        <translation>The base level has no static mesh number %1</translation>
    </message>
    <message>
        <source>Level bazowy nie ma próbki dla dźwięku o numerze %1</source>
        <translation>The base level has no sample for sound number %1</translation>
    </message>
    <message>
        <source>Bez levelu bazowego nie można położyć statycznego obiektu ani źródła dźwięku</source>
        <translation>Without a base level no static mesh or sound source can be placed</translation>
    </message>
    <message>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation>A static mesh rotates only by multiples of 90°</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 nie należy do projektu</source>
        <translation>Room %1 is not part of the project</translation>
    </message>
    <message>
        <source>Miejsce %1 leży poza podłogą pomieszczenia %2</source>
        <translation>The place %1 lies outside the floor of room %2</translation>
    </message>
    <message>
        <source>Pomieszczenie %1, sektor %2: to ściana, obiekt nie może w niej stać</source>
        <translation>Room %1, sector %2: it is a wall, an object cannot stand in it</translation>
    </message>
    <message>
        <source>Za dużo przedmiotów! Poziom mieści najwyżej %1 przedmiotów.</source>
        <translation>Too many items! A level holds at most %1 items.</translation>
    </message>
    <message>
        <source>Za dużo świateł! Pomieszczenie mieści najwyżej %1 świateł.</source>
        <translation>Too many lights! A room holds at most %1 lights.</translation>
    </message>
    <message>
        <source>Za dużo kamer! Poziom mieści najwyżej %1 kamer.</source>
        <translation>Too many cameras! A level holds at most %1 cameras.</translation>
    </message>
    <message>
        <source>Za dużo statycznych obiektów! Pomieszczenie mieści najwyżej %1 statycznych obiektów.</source>
        <translation>Too many static meshes! A room holds at most %1 static meshes.</translation>
    </message>
    <message>
        <source>Za dużo źródeł dźwięku! Poziom mieści najwyżej %1 źródeł dźwięku.</source>
        <translation>Too many sound sources! A level holds at most %1 sound sources.</translation>
    </message>
    <message>
        <source>Sektor %1 leży poza podłogą pomieszczenia %2</source>
        <translation>The sector %1 lies outside the floor of room %2</translation>
    </message>
    <message>
        <source>%1: dane podłogi, których edytor nie odczytuje, nie zostały skopiowane (numery obiektów, które mogą wskazywać, są tu inne)</source>
        <translation>%1: floor data the editor does not read was not copied (the numbers of the objects it may point to are different here)</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 ma już alternatywę (pomieszczenie %2); pomieszczenie ma jedną alternatywę</source>
        <translation>Room %1 already has an alternate room (room %2); a room has one alternate room</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 jest alternatywą pomieszczenia %2; gry nie zamieniają alternatywy alternatywy</source>
        <translation>Room %1 is the alternate room of room %2; the games do not swap an alternate room&apos;s alternate room</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 nie może być swoją własną alternatywą</source>
        <translation>Room %1 cannot be its own alternate room</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 jest już alternatywą pomieszczenia %2</source>
        <translation>Room %1 is already the alternate room of room %2</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 ma własną alternatywę (pomieszczenie %2); gry nie zamieniają alternatywy alternatywy</source>
        <translation>Room %1 has an alternate room of its own (room %2); the games do not swap an alternate room&apos;s alternate room</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 ma %2×%3 sektorów, pomieszczenie %4 %5×%6; gry zamieniają pomieszczenie z alternatywą sektor za sektorem, więc muszą mieć ten sam rozmiar</source>
        <translation>Room %1 has %2×%3 sectors, room %4 %5×%6; the games swap a room with its alternate room sector by sector, so they must have the same size</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 i pomieszczenie %2 tworzą parę alternatyw (%3×%4 sektorów); gry zamieniają je sektor za sektorem, więc żadnemu z nich nie można zmienić rozmiaru na %5×%6</source>
        <translation>Room %1 and room %2 form an alternate room pair (%3×%4 sectors); the games swap them sector by sector, so neither can be resized to %5×%6</translation>
    </message>
</context>
<context>
    <name>orientation_cue</name>
    <message>
        <source>K</source>
        <extracomment>The columns&apos; letter of the 3D view&apos;s orientation cue, as in the texts&apos; &quot;K%1 R%2&quot;: K or C.</extracomment>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source>%1 boks</source>
        <translation>%1 box</translation>
    </message>
    <message>
        <source>%1 boksy</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <source>%1 boksów</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <source>%1 klik</source>
        <translation>%1 click</translation>
    </message>
    <message>
        <source>%1 kliki</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <source>%1 klików</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <source>Pomieszczenie %1</source>
        <translation>Room %1</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 „%2”</source>
        <translation>Room %1 “%2”</translation>
    </message>
    <message>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <source>ściana</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>podłoga %1</source>
        <translation>floor %1</translation>
    </message>
    <message>
        <source>przejście</source>
        <translation>doorway</translation>
    </message>
    <message>
        <source>otwór w dół</source>
        <translation>opening down</translation>
    </message>
    <message>
        <source>otwór w górę</source>
        <translation>opening up</translation>
    </message>
    <message>
        <source>wyzwalacz</source>
        <translation>trigger</translation>
    </message>
    <message>
        <source>bez boksu</source>
        <translation>no box</translation>
    </message>
    <message>
        <source>boks %1 (drzwi)</source>
        <translation>box %1 (door)</translation>
    </message>
    <message>
        <source>boks %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <source>strefa %1</source>
        <translation>zone %1</translation>
    </message>
    <message>
        <source>Dojdzie: droga przez %1.</source>
        <translation>It can reach: the path leads through %1.</translation>
    </message>
    <message>
        <source>Nie ma takiego sektora.</source>
        <translation>There is no such sector.</translation>
    </message>
    <message>
        <source>Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation>Cannot reach: the start sector has no box (a wall, or a floor creatures do not stand on).</translation>
    </message>
    <message>
        <source>Nie dojdzie: sektor celu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation>Cannot reach: the goal sector has no box (a wall, or a floor creatures do not stand on).</translation>
    </message>
    <message>
        <source>Nie dojdzie: stopień %1 w górę z boksu %2 do boksu %3; to stworzenie wchodzi najwyżej %4.</source>
        <translation>Cannot reach: a step of %1 up from box %2 to box %3; this creature climbs at most %4.</translation>
    </message>
    <message>
        <source>Nie dojdzie: uskok %1 w dół z boksu %2 do boksu %3; to stworzenie schodzi najwyżej %4.</source>
        <translation>Cannot reach: a drop of %1 down from box %2 to box %3; this creature goes down at most %4.</translation>
    </message>
    <message>
        <source>Nie dojdzie: boksy %1 i %2 leżą w różnych strefach (%3 i %4); nic ich nie łączy w zasięgu kroków stworzenia.</source>
        <translation>Cannot reach: boxes %1 and %2 lie in different zones (%3 and %4); nothing within the creature&apos;s steps joins them.</translation>
    </message>
    <message>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 wychodzi ze strefy %3 stworzenia.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leaves the creature&apos;s zone %3.</translation>
    </message>
    <message>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, do którego to stworzenie nigdy nie wchodzi.</source>
        <translation>Cannot reach: the path leads through door box %1, which this creature never enters.</translation>
    </message>
    <message>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, zamknięty, póki drzwi są zamknięte (otwarte przepuszczą).</source>
        <translation>Cannot reach: the path leads through door box %1, closed while the door is shut (an open door lets it through).</translation>
    </message>
    <message>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą, które strefy stworzenia rozdzielają.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leads between dry floor and water, which the creature&apos;s zones keep apart.</translation>
    </message>
    <message>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą; stworzenie naziemne jej nie przekracza.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leads between dry floor and water; a ground creature does not cross it.</translation>
    </message>
    <message>
        <source>Czy dojdzie%1: zaznacz stworzenie albo wskaż start Shift+kliknięciem.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: select a creature or pick the start with Shift+click.</translation>
    </message>
    <message>
        <source>Czy dojdzie%1: kliknij sektor celu.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: click the goal sector.</translation>
    </message>
    <message>
        <source>Czy dojdzie%1: level nie jest jeszcze zbudowany w pamięci.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: the level is not built in memory yet.</translation>
    </message>
    <message>
        <source>woda</source>
        <translation>water</translation>
    </message>
    <message>
        <source>niebo</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>wiatr</source>
        <translation>wind</translation>
    </message>
    <message>
        <source>bagno</source>
        <translation>swamp</translation>
    </message>
</context>
<context>
    <name>problem</name>
    <message>
        <source>Poziomu nie da się zbudować</source>
        <translation>The level cannot be built</translation>
    </message>
    <message>
        <source>Projekt nie ma pomieszczeń</source>
        <translation>The project has no rooms</translation>
    </message>
    <message>
        <source>Lara nie ma pomieszczenia, w którym zaczyna</source>
        <translation>Lara has no room to start in</translation>
    </message>
    <message>
        <source>Pomieszczenie ma rozmiar, którego gry nie przyjmą</source>
        <translation>A room has a size the games do not accept</translation>
    </message>
    <message>
        <source>Połączenie wskazuje pomieszczenie, którego nie ma</source>
        <translation>A link names a room that does not exist</translation>
    </message>
    <message>
        <source>Widok portalu wskazuje pomieszczenie, którego nie ma</source>
        <translation>A portal view names a room that does not exist</translation>
    </message>
    <message>
        <source>Widok portalu leży poza swoim pomieszczeniem</source>
        <translation>A portal view lies outside its room</translation>
    </message>
    <message>
        <source>Za dużo widoków portali w pomieszczeniu</source>
        <translation>Too many portal views in a room</translation>
    </message>
    <message>
        <source>Sektor ma kształt, którego gry nie przyjmą</source>
        <translation>A sector has a shape the games do not accept</translation>
    </message>
    <message>
        <source>Lara jest w poziomie więcej niż raz</source>
        <translation>Lara is in the level more than once</translation>
    </message>
    <message>
        <source>Przedmiot stoi w ścianie</source>
        <translation>An item stands in a wall</translation>
    </message>
    <message>
        <source>Przedmiot stoi poza swoim pomieszczeniem</source>
        <translation>An item stands outside its room</translation>
    </message>
    <message>
        <source>Za dużo przedmiotów dla tablicy poziomu</source>
        <translation>Too many items for the level&apos;s table</translation>
    </message>
    <message>
        <source>Za dużo przedmiotów dla gier</source>
        <translation>Too many items for the games</translation>
    </message>
    <message>
        <source>Pliku przedmiotów nie da się użyć</source>
        <translation>The items file cannot be used</translation>
    </message>
    <message>
        <source>Boksy łamią zasady, po których stwory szukają drogi</source>
        <translation>The boxes break the rules of the creatures&apos; pathfinding</translation>
    </message>
    <message>
        <source>Zbudowany poziom ma błąd, na którym gra się potknie</source>
        <translation>The built level has a fault a game will trip on</translation>
    </message>
    <message>
        <source>Akcja wyzwalacza wskazuje przedmiot, którego nie ma</source>
        <translation>A trigger action names an item that does not exist</translation>
    </message>
    <message>
        <source>Akcja wyzwalacza wskazuje kamerę, której nie ma</source>
        <translation>A trigger action names a camera that does not exist</translation>
    </message>
    <message>
        <source>Poziom bazowy nie ma modelu dla typu przedmiotu</source>
        <translation>The base level has no model for an item&apos;s type</translation>
    </message>
    <message>
        <source>Połączenie bez widoku portalu: przez nie nie widać</source>
        <translation>A link without a portal view: nothing is seen through it</translation>
    </message>
    <message>
        <source>Widok portalu bez połączenia: przez niego nie przejdzie</source>
        <translation>A portal view without a link: nothing passes through it</translation>
    </message>
    <message>
        <source>Drzwi na brzegu pomieszczenia</source>
        <translation>A door on a room&apos;s edge</translation>
    </message>
    <message>
        <source>Kilka wyzwalaczy na jednym sektorze: gra wykona pierwszy</source>
        <translation>Several triggers on one sector: the game runs only the first</translation>
    </message>
    <message>
        <source>Wyzwalacz na sektorze ściany</source>
        <translation>A trigger on a wall sector</translation>
    </message>
    <message>
        <source>Wyzwalacz czeka na przełącznik lub zamek, który stoi gdzie indziej</source>
        <translation>A trigger waits for a switch or keyhole that stands elsewhere</translation>
    </message>
    <message>
        <source>Stwór nigdy nie dojdzie do Lary</source>
        <translation>A creature can never reach Lara</translation>
    </message>
    <message>
        <source>Pomieszczenia zachodzą na siebie bez przejścia</source>
        <translation>Rooms overlap without a doorway between them</translation>
    </message>
    <message>
        <source>Podłoga nad sufitem</source>
        <translation>A floor above its ceiling</translation>
    </message>
    <message>
        <source>Sektor za niski, by Lara na nim stanęła</source>
        <translation>A sector too low for Lara to stand in</translation>
    </message>
    <message>
        <source>Pomieszczenia</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Wierzchołki w pomieszczeniu</source>
        <translation>Vertices in a room</translation>
    </message>
    <message>
        <source>Czworokąty w pomieszczeniu</source>
        <translation>Rectangles in a room</translation>
    </message>
    <message>
        <source>Trójkąty w pomieszczeniu</source>
        <translation>Triangles in a room</translation>
    </message>
    <message>
        <source>Światła w pomieszczeniu</source>
        <translation>Lights in a room</translation>
    </message>
    <message>
        <source>Boksy</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Nakładki boksów</source>
        <translation>Box overlaps</translation>
    </message>
    <message>
        <source>Dane podłogi</source>
        <translation>Floor data</translation>
    </message>
    <message>
        <source>Przedmioty</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Kamery</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Źródła dźwięku</source>
        <translation>Sound sources</translation>
    </message>
    <message>
        <source>Tekstury obiektów</source>
        <translation>Object textures</translation>
    </message>
    <message>
        <source>%1: ponad limit</source>
        <translation>%1: over the limit</translation>
    </message>
    <message>
        <source>%1: blisko limitu</source>
        <translation>%1: near the limit</translation>
    </message>
    <message>
        <source>Problem poziomu</source>
        <translation>Level problem</translation>
    </message>
    <message>
        <source>Przedmiot w pomieszczeniu alternatywnym: gry go nie pokażą</source>
        <translation>An item in an alternate room: the games will not show it</translation>
    </message>
</context>
<context>
    <name>problem_fixes</name>
    <message>
        <source>Obiekt %1 już nie istnieje.</source>
        <translation>Object %1 no longer exists.</translation>
    </message>
    <message>
        <source>Obiekt leży poza pomieszczeniami projektu.</source>
        <translation>The object lies outside the project&apos;s rooms.</translation>
    </message>
    <message>
        <source>Pomieszczenie %1 nie ma otwartego sektora.</source>
        <translation>Room %1 has no open sector.</translation>
    </message>
    <message>
        <source>Obiekt %1 przeniesiony na sektor K%2 R%3.</source>
        <translation>Object %1 moved to sector C%2 R%3.</translation>
    </message>
    <message>
        <source>Ten sektor nie ma już kilku wyzwalaczy.</source>
        <translation>This sector no longer has several triggers.</translation>
    </message>
    <message>
        <source>Nie ma takiego pomieszczenia.</source>
        <translation>There is no such room.</translation>
    </message>
    <message>
        <source>Sektor zachował pierwszy wyzwalacz, jedyny, który gra wykonuje.</source>
        <translation>The sector kept its first trigger, the only one the game runs.</translation>
    </message>
    <message>
        <source>Tego problemu nie da się naprawić jednym poleceniem.</source>
        <translation>This problem cannot be fixed with one command.</translation>
    </message>
    <message>
        <source>Ten sektor nie ma już wyzwalaczy.</source>
        <translation>This sector has no triggers any more.</translation>
    </message>
    <message>
        <source>Obiekt %1 istnieje: akcja nic nie psuje.</source>
        <translation>Object %1 exists: the action breaks nothing.</translation>
    </message>
    <message>
        <source>Wyzwalacze tego sektora nie mają już takiej akcji.</source>
        <translation>This sector&apos;s triggers have no such action any more.</translation>
    </message>
    <message>
        <source>Usunięto %1 akcję, która wskazywała brakujący obiekt.</source>
        <translation>Deleted %1 action that pointed to a missing object.</translation>
    </message>
    <message>
        <source>Usunięto %1 akcje, które wskazywały brakujące obiekty.</source>
        <translation>Deleted %1 actions that pointed to missing objects.</translation>
    </message>
    <message>
        <source>Usunięto %1 akcji, które wskazywały brakujące obiekty.</source>
        <translation>Deleted %1 actions that pointed to missing objects.</translation>
    </message>
    <message>
        <source>Przejście naprawia tylko połączenie w ścianie: widok portalu podłogi lub sufitu dodaj w oknie narzędzi.</source>
        <translation>A doorway fixes only a link in a wall: add a floor or ceiling portal view in the tool window.</translation>
    </message>
</context>
<context>
    <name>project_save</name>
    <message>
        <source>Nic nie zapisano. %1</source>
        <translation>Nothing was saved. %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku obiektów %1 (%2). Nic nie zapisano.</source>
        <translation>The items file %1 could not be saved (%2). Nothing was saved.</translation>
    </message>
    <message>
        <source>Plik obiektów przywrócono do poprzedniej postaci.</source>
        <translation>The items file was restored to its previous state.</translation>
    </message>
    <message>
        <source>Nowy plik obiektów usunięto.</source>
        <translation>The new items file was deleted.</translation>
    </message>
    <message>
        <source>Nie udało się przywrócić pliku obiektów: %1</source>
        <translation>The items file could not be restored: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku projektu %1 (%2). %3</source>
        <translation>The project file %1 could not be saved (%2). %3</translation>
    </message>
    <message>
        <source>Plik obiektów nie może być samym plikiem projektu %1. Wybierz inną nazwę.</source>
        <translation>The items file cannot be the project file %1 itself. Choose another name.</translation>
    </message>
    <message>
        <source>Plik obiektów %1 nie należy do tego projektu (odrzucony, nie otwarty albo należy do innego pliku projektu), więc Zapisz go nie nadpisze.</source>
        <translation>The items file %1 does not belong to this project (rejected, not opened, or it belongs to another project file), so “Save” does not overwrite it.</translation>
    </message>
    <message>
        <source>%1
Zapisać obiekty do %2?</source>
        <translation>%1
Save the objects to %2?</translation>
    </message>
    <message>
        <source>%1 Wybierz inną nazwę.</source>
        <translation>%1 Choose another name.</translation>
    </message>
    <message>
        <source>Nazwa pliku obiektów %1 nie mieści się w 100 znakach projektu (strona kodowa 1250). Wybierz krótszą.</source>
        <translation>The items file name %1 does not fit in the project&apos;s 100 characters (code page 1250). Choose a shorter one.</translation>
    </message>
    <message>
        <source>Układ pliku obiektów zależy od poziomu bazowego: najpierw otwórz poziom bazowy.</source>
        <translation>The layout of the items file depends on the base level: first open the base level.</translation>
    </message>
    <message>
        <source>Nie odczytano pliku obiektów %1: jego układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation>The items file %1 was not read: its layout depends on the base level, which is not open.</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku obiektów %1.</source>
        <translation>The items file %1 was not found.</translation>
    </message>
    <message>
        <source>Plik obiektów odrzucono: %1</source>
        <translation>The items file was rejected: %1</translation>
    </message>
    <message>
        <source>%1
Projekt jest otwarty bez obiektów; Zapisz nie nadpisze tego pliku.</source>
        <translation>%1
The project is open without objects; “Save” does not overwrite that file.</translation>
    </message>
</context>
<context>
    <name>room_placement</name>
    <message>
        <source>Brak miejsca obok aktualnego pomieszczenia: jego X wyniosłoby %1, więcej niż %2</source>
        <translation>No space beside the current room: its X would be %1, more than %2</translation>
    </message>
</context>
<context>
    <name>sector_editing</name>
    <message>
        <source>%1 blok</source>
        <translation>%1 block</translation>
    </message>
    <message>
        <source>%1 bloki</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <source>%1 bloków</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <source>%1 klik</source>
        <translation>%1 click</translation>
    </message>
    <message>
        <source>%1 kliki</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <source>%1 klików</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <source>%1 sektor</source>
        <translation>%1 sector</translation>
    </message>
    <message>
        <source>%1 sektory</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <source>%1 sektorów</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <source>Łącze z boku nie położone: sektor nie leży w ścianie pomieszczenia (przejście prowadzi tylko przez sektor ściany, poza narożnikami).</source>
        <translation>Side link not laid: the sector does not lie in the room&apos;s wall (a doorway leads only through a wall sector, not a corner).</translation>
    </message>
    <message>
        <source>Łącze z boku położone tylko na sektorach ściany; %1 z %2 sektorów leży poza ścianą.</source>
        <translation>Side link laid on wall sectors only; %1 of %2 sectors lie outside the wall.</translation>
    </message>
    <message>
        <source>Pom. powyżej</source>
        <translation>Room above</translation>
    </message>
    <message>
        <source>Pom. z boku</source>
        <translation>Room beside</translation>
    </message>
    <message>
        <source>Pom. poniżej</source>
        <translation>Room below</translation>
    </message>
    <message>
        <source>nie ma innego pomieszczenia</source>
        <translation>there is no other room</translation>
    </message>
    <message>
        <source>pomieszczenie 1..%1 inne niż aktualne %2</source>
        <translation>a room 1..%1 other than the current %2</translation>
    </message>
    <message>
        <source>Zmień „%1” (strona Edycja): 0 to brak łącza, albo %2</source>
        <translation>Change “%1” (Edit page): 0 for no link, or %2</translation>
    </message>
    <message>
        <source>Położono łącze do pomieszczenia %1 powyżej</source>
        <translation>Link laid to room %1 above</translation>
    </message>
    <message>
        <source>Położono łącze do pomieszczenia %1 z boku i do pomieszczenia %2 poniżej</source>
        <translation>Links laid to room %1 beside and to room %2 below</translation>
    </message>
    <message>
        <source>Położono łącze do pomieszczenia %1 z boku</source>
        <translation>Link laid to room %1 beside</translation>
    </message>
    <message>
        <source>Położono łącze do pomieszczenia %1 poniżej</source>
        <translation>Link laid to room %1 below</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>ściana (sektor zamknięty)</source>
        <translation>wall (sector closed)</translation>
    </message>
    <message>
        <source>podłoga %1</source>
        <translation>floor %1</translation>
    </message>
    <message>
        <source>podłoga: inny kształt</source>
        <translation>floor: new shape</translation>
    </message>
    <message>
        <source>sufit %1</source>
        <translation>ceiling %1</translation>
    </message>
    <message>
        <source>sufit: inny kształt</source>
        <translation>ceiling: new shape</translation>
    </message>
    <message>
        <source>tekstury</source>
        <translation>textures</translation>
    </message>
    <message>
        <source>łącza</source>
        <translation>links</translation>
    </message>
    <message>
        <source>bez zmian</source>
        <translation>no change</translation>
    </message>
</context>
<context>
    <name>trigger_editing</name>
    <message>
        <source>Pomieszczenie %1 nie należy do projektu.</source>
        <translation>Room %1 is not part of the project.</translation>
    </message>
    <message>
        <source>Najpierw zaznacz sektory: wskaż sektor aktualnego pomieszczenia.</source>
        <translation>First mark sectors: pick a sector of the current room.</translation>
    </message>
    <message>
        <source>Sektor %1 nie należy do pomieszczenia %2.</source>
        <translation>Sector %1 is not part of room %2.</translation>
    </message>
    <message>
        <source>Pom. %1 K%2 R%3 ma dane podłogi, których edytor nie odczytuje; jego wyzwalacze zostają bez zmian.</source>
        <translation>Room %1 C%2 R%3 has floor data the editor does not read; its triggers stay as they are.</translation>
    </message>
    <message>
        <source>Wyzwalacz potrzebuje co najmniej jednej akcji.</source>
        <translation>A trigger needs at least one action.</translation>
    </message>
    <message>
        <source>Typ wyzwalacza %1 nie mieści się w słowie funkcji.</source>
        <translation>Trigger type %1 does not fit in the function word.</translation>
    </message>
    <message>
        <source>Maska aktywacji ma pięć bitów (0 do 31).</source>
        <translation>The activation mask has five bits (0 to 31).</translation>
    </message>
    <message>
        <source>Obiektu %1 wyzwalacz nie może wskazać (numery 0 do 1023).</source>
        <translation>A trigger cannot point to object %1 (numbers 0 to 1023).</translation>
    </message>
    <message>
        <source>Akcja %1 nie mieści się w słowie akcji.</source>
        <translation>Action %1 does not fit in the action word.</translation>
    </message>
    <message>
        <source>Liczba %1 akcji „%2” nie mieści się w wyzwalaczu (0 do 1023).</source>
        <translation>The number %1 of the action “%2” does not fit in the trigger (0 to 1023).</translation>
    </message>
    <message>
        <source>Zaznaczone sektory nie mają wyzwalaczy.</source>
        <translation>The marked sectors have no triggers.</translation>
    </message>
    <message>
        <source>Sektor nie ma wyzwalaczy do skopiowania.</source>
        <translation>The sector has no triggers to copy.</translation>
    </message>
    <message>
        <source>Najpierw skopiuj wyzwalacze sektora.</source>
        <translation>First copy a sector&apos;s triggers.</translation>
    </message>
    <message>
        <source>Skopiowane wyzwalacze wskazywały tylko obiekty, których już nie ma:</source>
        <translation>The copied triggers pointed only to objects that no longer exist:</translation>
    </message>
    <message>
        <source>Pominięto akcje wskazujące obiekty, których już nie ma:</source>
        <translation>Actions that pointed to objects that no longer exist were left out:</translation>
    </message>
    <message>
        <source>Zaznaczone sektory nie mają danych podłogi, których edytor nie odczytuje.</source>
        <translation>The marked sectors have no floor data the editor does not read.</translation>
    </message>
    <message>
        <source>Usunięto dane podłogi, których edytor nie odczytywał: %1.</source>
        <translation>Floor data the editor did not read was deleted: %1.</translation>
    </message>
    <message>
        <source>Zaznaczone sektory nie mają tego wyzwalacza: najpierw wskaż sektor z wyzwalaczami.</source>
        <translation>The marked sectors do not have this trigger: first pick a sector with triggers.</translation>
    </message>
    <message>
        <source>Pom. %1 K%2 R%3: wyzwalaczy na sektorze %4, a gry wykonują tylko pierwszy.</source>
        <translation>Room %1 C%2 R%3: %4 triggers on the sector, and the games run only the first.</translation>
    </message>
    <message>
        <source>Nie zaznaczono obiektu: najpierw kliknij obiekt.</source>
        <translation>No object selected: first click an object.</translation>
    </message>
    <message>
        <source>Światła nie da się wyzwolić: zaznacz przedmiot, stwora lub kamerę.</source>
        <translation>A light cannot be triggered: select an item, a creature or a camera.</translation>
    </message>
    <message>
        <source>Numeru tego obiektu wyzwalacz nie może wskazać (0 do 1023).</source>
        <translation>A trigger cannot point to this object&apos;s number (0 to 1023).</translation>
    </message>
    <message>
        <source>Zaznaczone sektory już wyzwalają ten obiekt.</source>
        <translation>The marked sectors already trigger this object.</translation>
    </message>
    <message>
        <source>Pom. %1 K%2 R%3 (sektorów %4): %5</source>
        <translation>Room %1 C%2 R%3 (%4 sectors): %5</translation>
    </message>
    <message>
        <source>Pom. %1 K%2 R%3: %4</source>
        <translation>Room %1 C%2 R%3: %4</translation>
    </message>
    <message>
        <source>Sektor (%1, %2): brak</source>
        <translation>Sector (%1, %2): none</translation>
    </message>
    <message>
        <source>Sektor (%1, %2):</source>
        <translation>Sector (%1, %2):</translation>
    </message>
    <message>
        <source>Wyzwalają zaznaczony: %1</source>
        <translation>Triggering the selected object: %1</translation>
    </message>
    <message>
        <source>pom. %1 (%2, %3)</source>
        <translation>room %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>triggers</name>
    <message>
        <source>wyzwalacz %1 obiektu %2</source>
        <translation>trigger %1 of object %2</translation>
    </message>
    <message>
        <source>wyzwalacz %1 bez akcji</source>
        <translation>trigger %1 without actions</translation>
    </message>
    <message>
        <source>pom. %1 K%2 R%3</source>
        <translation>room %1 C%2 R%3</translation>
    </message>
</context>
<context>
    <name>vm::shell::BuildReportWindow</name>
    <message>
        <source>Raport budowy levelu</source>
        <translation>Level build report</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>vm::shell::ObjectPage</name>
    <message>
        <source>Szukaj typu</source>
        <translation>Search types</translation>
    </message>
    <message>
        <source>Wpisz kilka liter nazwy typu</source>
        <translation>Type a few letters of the type&apos;s name</translation>
    </message>
    <message>
        <source>Typy levelu bazowego; wybrany kładzie Insert i „Połóż”</source>
        <translation>The base level&apos;s types; Insert and “Place” place the chosen one</translation>
    </message>
    <message>
        <source>Typ: -</source>
        <translation>Type: -</translation>
    </message>
    <message>
        <source>Obiekty aktualnego pomieszczenia</source>
        <translation>Objects of the current room</translation>
    </message>
    <message>
        <source>Kąt 0°</source>
        <translation>Angle 0°</translation>
    </message>
    <message>
        <source>Kąt 90°</source>
        <translation>Angle 90°</translation>
    </message>
    <message>
        <source>Kąt 180°</source>
        <translation>Angle 180°</translation>
    </message>
    <message>
        <source>Kąt 270°</source>
        <translation>Angle 270°</translation>
    </message>
    <message>
        <source>Kąt w stopniach</source>
        <translation>Angle in degrees</translation>
    </message>
    <message>
        <source>Wysokość nad podłogą sektora (256 = jeden klik)</source>
        <translation>Height above the sector&apos;s floor (256 = one click)</translation>
    </message>
    <message>
        <source>Wys.</source>
        <translation>Ht.</translation>
    </message>
    <message>
        <source>Niewidoczny</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Usuń ciało</source>
        <translation>Clear body</translation>
    </message>
    <message>
        <source>Akt.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Bit aktywacji %1</source>
        <translation>Activation bit %1</translation>
    </message>
    <message>
        <source>Jasność światła</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>Zanik światła</source>
        <translation>Light fade</translation>
    </message>
    <message>
        <source>Jasn.</source>
        <translation>Int.</translation>
    </message>
    <message>
        <source>Zanik</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Niebieski</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>%1 składnik koloru światła (Tomb Raider 3)</source>
        <translation>%1 component of the light&apos;s colour (Tomb Raider 3)</translation>
    </message>
    <message>
        <source>Flagi kamery</source>
        <translation>Camera flags</translation>
    </message>
    <message>
        <source>Flagi</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Połóż</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Połóż wybrany typ na ostatnio klikniętym sektorze (jak Insert)</source>
        <translation>Place the chosen type on the last clicked sector (like Insert)</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń zaznaczony obiekt (jak Delete)</source>
        <translation>Delete the selected object (like Delete)</translation>
    </message>
    <message>
        <source>Ukryj obiekty</source>
        <translation>Hide objects</translation>
    </message>
    <message>
        <source>Nie rysuj obiektów, by kliknąć sektory pod nimi</source>
        <translation>Don&apos;t draw the objects, so that the sectors under them can be clicked</translation>
    </message>
    <message>
        <source>Pokaż oświetlenie</source>
        <translation>Show lighting</translation>
    </message>
    <message>
        <source>Widoki bryłowy i teksturowany oświetlają pomieszczenie jego światłami; bez zaznaczenia pokazują własne światło każdej ściany</source>
        <translation>The solid and textured views light the room with its lights; unchecked they show each wall&apos;s own light</translation>
    </message>
    <message>
        <source>Wyzwalacze (T: sektor pod myszą lub zaznaczony obszar wyzwala zaznaczony)</source>
        <translation>Triggers (T: the sector under the mouse or the marked area triggers the selection)</translation>
    </message>
    <message>
        <source>Światła i kamery</source>
        <translation>Lights and cameras</translation>
    </message>
    <message>
        <source>Światło</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Typ: %1 (%2)</source>
        <translation>Type: %1 (%2)</translation>
    </message>
    <message>
        <source>Typ: Światło</source>
        <translation>Type: Light</translation>
    </message>
    <message>
        <source>Typ: Kamera</source>
        <translation>Type: Camera</translation>
    </message>
    <message>
        <source>tylko to pomieszczenie</source>
        <translation>this room only</translation>
    </message>
    <message>
        <source>Światło oświetla tylko swoje pomieszczenie, nie sięga przez przejścia do sąsiednich</source>
        <translation>The light lights its own room only; it does not reach through doorways into the neighbouring rooms</translation>
    </message>
    <message>
        <source>Jasność statycznego obiektu (0 jasny .. 8191 ciemny)</source>
        <translation>Static mesh intensity (0 bright .. 8191 dark)</translation>
    </message>
    <message>
        <source>Druga jasność statycznego obiektu (Tomb Raider 2)</source>
        <translation>Static mesh&apos;s second intensity (Tomb Raider 2)</translation>
    </message>
    <message>
        <source>Stat.</source>
        <translation>Stat.</translation>
    </message>
    <message>
        <source>Kol. st.</source>
        <translation>St. col.</translation>
    </message>
    <message>
        <source>Czerwony składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)</source>
        <translation>Red component of the static mesh&apos;s colour (Tomb Raider 3, 0..31)</translation>
    </message>
    <message>
        <source>Zielony składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)</source>
        <translation>Green component of the static mesh&apos;s colour (Tomb Raider 3, 0..31)</translation>
    </message>
    <message>
        <source>Niebieski składnik koloru statycznego obiektu (Tomb Raider 3, 0..31)</source>
        <translation>Blue component of the static mesh&apos;s colour (Tomb Raider 3, 0..31)</translation>
    </message>
    <message>
        <source>Gra zwykle</source>
        <translation>Plays normally</translation>
    </message>
    <message>
        <source>Źródło dźwięku gra, gdy mapa nie jest przełączona</source>
        <translation>The sound source plays while the flipmap is off</translation>
    </message>
    <message>
        <source>Gra po przełączeniu</source>
        <translation>Plays with flipmap</translation>
    </message>
    <message>
        <source>Źródło dźwięku gra, gdy mapa jest przełączona (alternatywy pomieszczeń)</source>
        <translation>The sound source plays while the flipmap is on (alternate rooms)</translation>
    </message>
    <message>
        <source>Statyczne</source>
        <translation>Static meshes</translation>
    </message>
    <message>
        <source>Statyczny %1</source>
        <translation>Static mesh %1</translation>
    </message>
    <message>
        <source>Dźwięki</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Dźwięk %1</source>
        <translation>Sound %1</translation>
    </message>
    <message>
        <source>Dźwięk %1 (%2)</source>
        <translation>Sound %1 (%2)</translation>
    </message>
    <message>
        <source>Typ: Statyczny %1</source>
        <translation>Type: Static mesh %1</translation>
    </message>
    <message>
        <source>Typ: Dźwięk %1</source>
        <translation>Type: Sound %1</translation>
    </message>
    <message>
        <source>Typ: Dźwięk %1 (%2)</source>
        <translation>Type: Sound %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vm::shell::ProblemsWindow</name>
    <message>
        <source>Problemy</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Waga</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Co</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Gdzie</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Napraw</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Brak problemów</source>
        <translation>No problems</translation>
    </message>
</context>
<context>
    <name>vm::shell::TEngineForm</name>
    <message>
        <source>Ustawienia gry</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>{level} – pełna ścieżka zbudowanego levelu, {dir} – jego folder, {name} – nazwa pliku.
Słowa argumentów dzieli spacja; &quot;cudzysłów&quot; łączy je w jedno. Pusty folder roboczy: folder programu.</source>
        <translation>{level} – the full path of the built level, {dir} – its folder, {name} – the file name.
A space separates the arguments&apos; words; &quot;quotes&quot; join them into one. An empty working folder means the program&apos;s folder.</translation>
    </message>
    <message>
        <source>Gra:</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Folder roboczy:</source>
        <translation>Working folder:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Odwołaj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Program gry</source>
        <translation>Game program</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm1</name>
    <message>
        <source>Języ&amp;k</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Nie zapisano języka: %1</source>
        <translation>The language was not saved: %1</translation>
    </message>
    <message>
        <source>Język zmieni się po ponownym uruchomieniu edytora.</source>
        <translation>The language changes when the editor is started again.</translation>
    </message>
    <message>
        <source>Vorlund&apos;s Vaultmason v.PL</source>
        <translation>Vorlund&apos;s Vaultmason v.EN</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Wybrana wysokość</source>
        <translation>Selected height</translation>
    </message>
    <message>
        <source>Aktualne pomieszczenie</source>
        <translation>Current room</translation>
    </message>
    <message>
        <source>%1 Widok pełny pokaże zamiast niego białe ściany.</source>
        <translation>%1 The solid view will show white walls instead.</translation>
    </message>
    <message>
        <source>Nie ma katalogu domowego: zmienna HOME nie jest ustawiona (albo wskazuje /), a baza użytkowników nie podaje katalogu tego użytkownika. Ustawienia, lista ostatnich plików i automatyczne kopie nie będą zapisywane; ustaw HOME (albo VM_CONFIG_DIR dla ustawień).</source>
        <translation>There is no home folder: the HOME variable is not set (or points at /), and the user database gives no folder for this user. The settings, the list of recent files and the autosave copies will not be kept; set HOME (or VM_CONFIG_DIR for the settings).</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nowy</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Zapisz &amp;jako</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>Odzyskaj kopię…</source>
        <translation>Recover copy…</translation>
    </message>
    <message>
        <source>Otwórz &amp;Bazowy</source>
        <translation>Open &amp;base level</translation>
    </message>
    <message>
        <source>Buduj &amp;Level</source>
        <translation>Build &amp;level</translation>
    </message>
    <message>
        <source>&amp;Graj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Graj od widoku</source>
        <translation>Play from the view</translation>
    </message>
    <message>
        <source>Ustawienia gry</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Dziennik gry</source>
        <translation>Game log</translation>
    </message>
    <message>
        <source>&amp;Wyjście</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Wklej</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>P&amp;omieszczenia</source>
        <translation>&amp;Rooms</translation>
    </message>
    <message>
        <source>&amp;Dodaj pomieszczenie</source>
        <translation>&amp;Add room</translation>
    </message>
    <message>
        <source>&amp;Edytuj właściwości</source>
        <translation>&amp;Edit properties</translation>
    </message>
    <message>
        <source>&amp;Usuń pomieszczenie</source>
        <translation>&amp;Delete room</translation>
    </message>
    <message>
        <source>&amp;Klonuj pomieszczenie</source>
        <translation>&amp;Clone room</translation>
    </message>
    <message>
        <source>Przesuń do Pr&amp;zodu</source>
        <translation>Move &amp;forward</translation>
    </message>
    <message>
        <source>Przesuń do &amp;Tyłu</source>
        <translation>Move bac&amp;k</translation>
    </message>
    <message>
        <source>Przesuń w &amp;Lewo</source>
        <translation>Move &amp;left</translation>
    </message>
    <message>
        <source>Przesuń w P&amp;rawo</source>
        <translation>Move &amp;right</translation>
    </message>
    <message>
        <source>Przesuń w D&amp;ół</source>
        <translation>Move d&amp;own</translation>
    </message>
    <message>
        <source>Przesuń w &amp;Góre</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>&amp;Pokaż listwę narzędziową</source>
        <translation>Show &amp;tool window</translation>
    </message>
    <message>
        <source>Pokaż pro&amp;blemy</source>
        <translation>Show pro&amp;blems</translation>
    </message>
    <message>
        <source>R&amp;ozpakuj pomeszczenie</source>
        <translation>E&amp;xtract rooms</translation>
    </message>
    <message>
        <source>&amp;Łącz pomieszczenia</source>
        <translation>&amp;Merge rooms</translation>
    </message>
    <message>
        <source>&amp;Tekstury</source>
        <translation>&amp;Textures</translation>
    </message>
    <message>
        <source>&amp;Pokaż tekstury</source>
        <translation>&amp;Show textures</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Opis &amp;klawiszy</source>
        <translation>&amp;Key guide</translation>
    </message>
    <message>
        <source>Komu&amp;nikaty</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>&amp;Informacje</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>„Połóż” tu: K%1 R%2, sektor bez zmian</source>
        <translation>“Place” here: C%1 R%2, sector unchanged</translation>
    </message>
    <message>
        <source>wklejenie do pomieszczenia %1</source>
        <translation>pasting into room %1</translation>
    </message>
    <message>
        <source>przejście z pomieszczenia %1</source>
        <translation>doorway from room %1</translation>
    </message>
    <message>
        <source>przesunięcie pomieszczenia %1</source>
        <translation>moving room %1</translation>
    </message>
    <message>
        <source>Automatyczna kopia nie powiodła się: %1</source>
        <translation>The autosave copy failed: %1</translation>
    </message>
    <message>
        <source>Przywrócić automatyczną kopię projektu z %1?</source>
        <translation>Restore the project&apos;s autosave copy from %1?</translation>
    </message>
    <message>
        <source>Automatyczna kopia</source>
        <translation>Autosave copy</translation>
    </message>
    <message>
        <source>Nie ma automatycznych kopii.</source>
        <translation>There are no autosave copies.</translation>
    </message>
    <message>
        <source>(projekt bez nazwy)</source>
        <translation>(unnamed project)</translation>
    </message>
    <message>
        <source>Odzyskaj kopię</source>
        <translation>Recover copy</translation>
    </message>
    <message>
        <source>Automatyczne kopie:</source>
        <translation>Autosave copies:</translation>
    </message>
    <message>
        <source>projektu bez nazwy</source>
        <translation>of the unnamed project</translation>
    </message>
    <message>
        <source>projektu %1</source>
        <translation>of the project %1</translation>
    </message>
    <message>
        <source>Otwarta jest odzyskana kopia %1.
Projekt %2 podany przy uruchomieniu nie został otwarty: zapisz kopię, a potem otwórz go z menu Plik.</source>
        <translation>A recovered copy %1 is open.
The project %2 named at start was not opened: save the copy, then open it from the File menu.</translation>
    </message>
    <message>
        <source>Nie otwarto %1: otwarta jest odzyskana kopia.</source>
        <translation>%1 was not opened: a recovered copy is open.</translation>
    </message>
    <message>
        <source>Nazwa pliku levelu %1 nie kończy się na %2, jak level rodzaju poziomu bazowego (%3).</source>
        <translation>The level file name %1 does not end in %2, as a level of the base level&apos;s kind (%3) does.</translation>
    </message>
    <message>
        <source> lub </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Plik %1 zapisała ostatnio budowa innego projektu, bez nazwy.</source>
        <translation>The file %1 was last written by the build of another project, an unnamed one.</translation>
    </message>
    <message>
        <source>Plik %1 zapisała ostatnio budowa innego projektu: %2.</source>
        <translation>The file %1 was last written by the build of another project: %2.</translation>
    </message>
    <message>
        <source>Zbudować level mimo to?</source>
        <translation>Build the level anyway?</translation>
    </message>
    <message>
        <source>Nie zapisano, który projekt zbudował level: brak folderu danych użytkownika.</source>
        <translation>Which project built the level was not recorded: there is no user data folder.</translation>
    </message>
    <message>
        <source>Nie zapisano, który projekt zbudował level (%1).</source>
        <translation>Which project built the level was not recorded (%1).</translation>
    </message>
    <message>
        <source>Level bazowy</source>
        <translation>Base level</translation>
    </message>
    <message>
        <source>Otwórz plik VLT</source>
        <translation>Open a VLT file</translation>
    </message>
    <message>
        <source>Zapisz plik VLT</source>
        <translation>Save a VLT file</translation>
    </message>
    <message>
        <source>Zapisać zmiany w projekcie?</source>
        <translation>Save the changes to the project?</translation>
    </message>
    <message>
        <source>Nie zapisano listy ostatnich plików: %1</source>
        <translation>The list of recent files was not saved: %1</translation>
    </message>
    <message>
        <source>Nie ma czego cofnąć</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Cofa: %1</source>
        <translation>Undoes: %1</translation>
    </message>
    <message>
        <source>Nie ma czego ponowić</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Ponawia: %1</source>
        <translation>Redoes: %1</translation>
    </message>
    <message>
        <source>Najpierw kliknij sektor pomieszczenia.</source>
        <translation>Click a sector of the room first.</translation>
    </message>
    <message>
        <source>wyzwalanie zaznaczonego obiektu</source>
        <translation>triggering the selected object</translation>
    </message>
    <message>
        <source>Plik obiektów nie zawiera obiektów takich, jakie są teraz (obiekt lub jego pomieszczenie zmieniło się od zapisu), a budowa czyta plik obiektów.
Zapisać najpierw projekt i jego plik obiektów?</source>
        <translation>The items file does not hold the objects as they are now (an object or its room changed since it was saved), and the build reads the items file.
Save the project and its items file first?</translation>
    </message>
    <message>
        <source>Obiektów nie zapisano, a budowa czyta plik obiektów: levelu nie zbudowano. Aby zbudować go ze starym plikiem obiektów, odpowiedz „Nie” na pytanie o zapis przed budową.</source>
        <translation>The objects were not saved, and the build reads the items file: the level was not built. To build it with the old items file, answer “No” to the question about saving before the build.</translation>
    </message>
    <message>
        <source>Ust. przedmiotów</source>
        <translation>Items file</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Plan poziomu</source>
        <translation>Level &amp;plan</translation>
    </message>
    <message>
        <source>Plan &amp;zamiast widoku 3D</source>
        <translation>Plan &amp;instead of the 3D view</translation>
    </message>
    <message>
        <source>Widok z &amp;góry</source>
        <translation>View from &amp;above</translation>
    </message>
    <message>
        <source>&amp;Bez nakładki</source>
        <translation>&amp;No overlay</translation>
    </message>
    <message>
        <source>Na&amp;kładka: boksy</source>
        <translation>Overlay: &amp;boxes</translation>
    </message>
    <message>
        <source>Nakładka: &amp;strefy</source>
        <translation>Overlay: &amp;zones</translation>
    </message>
    <message>
        <source>Strefy &amp;dla</source>
        <translation>Zones &amp;for</translation>
    </message>
    <message>
        <source>Stan &amp;odwrócony</source>
        <translation>F&amp;lipmap on</translation>
    </message>
    <message>
        <source>&amp;Czy dojdzie?</source>
        <translation>&amp;Can it reach?</translation>
    </message>
    <message>
        <source>S&amp;tworzenie</source>
        <translation>C&amp;reature</translation>
    </message>
    <message>
        <source>Level nie zbudował się w pamięci: %1</source>
        <translation>The level could not be built in memory: %1</translation>
    </message>
    <message>
        <source>Latające i pływające</source>
        <translation>Flying and swimming</translation>
    </message>
    <message>
        <source>Naziemne %1 (krok %2)</source>
        <translation>Ground %1 (step %2)</translation>
    </message>
    <message>
        <source>Domyślne stworzenie naziemne</source>
        <translation>Default ground creature</translation>
    </message>
    <message>
        <source>Zaznaczone stworzenie ma pierwszeństwo</source>
        <translation>The selected creature comes first</translation>
    </message>
    <message>
        <source>Gra nie była jeszcze uruchomiona (F5); ostatni dziennik: %1

</source>
        <translation>The game has not been started yet (F5); the last log: %1

</translation>
    </message>
    <message>
        <source>Dziennik silnika: %1

</source>
        <translation>Engine log: %1

</translation>
    </message>
    <message>
        <source>Komunikaty</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>TEKSTURY</source>
        <translation>TEXTURES</translation>
    </message>
    <message>
        <source>Brak poziomu bazowego: brak tekstur</source>
        <translation>No base level: no textures</translation>
    </message>
    <message>
        <source>Obszar: pom. %1, sektorów %2, pierwszy (%3, %4)</source>
        <translation>Area: room %1, sectors: %2, first (%3, %4)</translation>
    </message>
    <message>
        <source>Obszar: brak (kliknij sektor; SHIFT+klik prostokąt, CTRL+klik dodaje)</source>
        <translation>Area: none (click a sector; more with SHIFT or CTRL)</translation>
    </message>
    <message>
        <source>Pierwszy zaznaczony sektor ma dane podłogi w nietypowej kolejności (wyzwalacz przed innymi wpisami); zostają bez zmian („Usuń” je usuwa).</source>
        <translation>The first marked sector has floor data in an unusual order (a trigger before other entries); it is left as it is (“Delete” removes it).</translation>
    </message>
    <message>
        <source>Pierwszy zaznaczony sektor ma dane podłogi, których edytor nie odczytuje; zostają bez zmian („Usuń” je usuwa).</source>
        <translation>The first marked sector has floor data the editor cannot read; it is left as it is (“Delete” removes it).</translation>
    </message>
    <message>
        <source>wyzwalacz w pomieszczeniu %1</source>
        <translation>trigger in room %1</translation>
    </message>
    <message>
        <source>nowy wyzwalacz w pomieszczeniu %1</source>
        <translation>new trigger in room %1</translation>
    </message>
    <message>
        <source>usunięcie danych podłogi w pomieszczeniu %1</source>
        <translation>deleting floor data in room %1</translation>
    </message>
    <message>
        <source>usunięcie wyzwalacza w pomieszczeniu %1</source>
        <translation>deleting a trigger in room %1</translation>
    </message>
    <message>
        <source>Skopiowano wyzwalaczy: %1 (do &quot;Wklej&quot;)</source>
        <translation>Triggers copied: %1 (for “Paste”)</translation>
    </message>
    <message>
        <source>wklejenie wyzwalaczy w pomieszczeniu %1</source>
        <translation>pasting triggers in room %1</translation>
    </message>
    <message numerus="yes">
        <source>Poziom bazowy %1: %n tekstur</source>
        <translation>
            <numerusform>Base level %1: %n texture</numerusform>
            <numerusform>Base level %1: %n textures</numerusform>
        </translation>
    </message>
    <message>
        <source>naprawa: przejście z pomieszczenia %1</source>
        <translation>fix: doorway from room %1</translation>
    </message>
    <message>
        <source>Pokaż poziom po przełączeniu mapy: alternatywy pomieszczeń w ich miejscu, w widoku 3D, na planie i w strefach</source>
        <translation>Show the level with the flipmap on: the alternate rooms in their places, in the 3D view, on the plan and in the zones</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm10</name>
    <message>
        <source>Łącz pliki Vlt</source>
        <translation>Merge VLT files</translation>
    </message>
    <message>
        <source>Przodu</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Tyłu</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lewej</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Prawej</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Góry</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Dołu</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Szukaj...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ODWOŁAJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Łącz pierwotnie zdefiniowane pomieszczenia</source>
        <translation>Merge the rooms of another project</translation>
    </message>
    <message>
        <source>Wysyłaj do:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Otwórz plik VLT</source>
        <translation>Open a VLT file</translation>
    </message>
    <message>
        <source>Vaultmason&apos;s File  (*.VLT)</source>
        <translation>Vaultmason&apos;s file  (*.VLT)</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm11</name>
    <message>
        <source>Rozpakuj pomieszczenia</source>
        <translation>Extract rooms</translation>
    </message>
    <message>
        <source>Szukaj...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>ODWOŁAJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Rozpakuj ustawienia pomieszczeń</source>
        <translation>Rooms to extract</translation>
    </message>
    <message>
        <source>Z pom.</source>
        <translation>From room</translation>
    </message>
    <message>
        <source>Do pom.</source>
        <translation>To room</translation>
    </message>
    <message>
        <source>Vaultmason file format (*.vlt)</source>
        <translation>Vaultmason file format (*.vlt)</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm2</name>
    <message>
        <source>Listwa Narzędziowa</source>
        <translation>Tool window</translation>
    </message>
    <message>
        <source>Pomieszczenie</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Pomieszczenia projektu i tryb wyświetlania</source>
        <translation>The project&apos;s rooms and the display mode</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Kształty i atrybuty portali</source>
        <translation>Shapes and portal attributes</translation>
    </message>
    <message>
        <source>Tekstury</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Tekstury podłóg i sufitów</source>
        <translation>Floor and ceiling textures</translation>
    </message>
    <message>
        <source>Portale</source>
        <translation>Portals</translation>
    </message>
    <message>
        <source>Widoki z portali</source>
        <translation>Portal views</translation>
    </message>
    <message>
        <source>Obiekty</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Lara, stwory, przedmioty i światła</source>
        <translation>Lara, creatures, items and lights</translation>
    </message>
    <message>
        <source>powyżej %1</source>
        <translation>above %1</translation>
    </message>
    <message>
        <source>z boku %1</source>
        <translation>beside %1</translation>
    </message>
    <message>
        <source>poniżej %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie łącza: %1</source>
        <translation>A click lays links: %1</translation>
    </message>
    <message>
        <source>Edycja!</source>
        <translation>Edit!</translation>
    </message>
    <message>
        <source>Najpierw kliknij sektor pomieszczenia.</source>
        <translation>Click a sector of the room first.</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj pomieszczenie</source>
        <translation>Add room</translation>
    </message>
    <message>
        <source>Właściw.</source>
        <translation>Props.</translation>
    </message>
    <message>
        <source>Edytuj właściwości pomieszczenia</source>
        <translation>Edit the room&apos;s properties</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń ostatnie pomieszczenie</source>
        <translation>Delete the last room</translation>
    </message>
    <message>
        <source>Klonuj</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Klonuj zaznaczone pomieszczenie</source>
        <translation>Clone the selected room</translation>
    </message>
    <message>
        <source>Tryb wyświetlania</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Wybierz tryb wyświetlania</source>
        <translation>Choose the display mode</translation>
    </message>
    <message>
        <source>Siatka</source>
        <translation>Wireframe</translation>
    </message>
    <message>
        <source>Pełny</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Teksturowany</source>
        <translation>Textured</translation>
    </message>
    <message>
        <source>Dostępne pomieszczenia</source>
        <translation>Available rooms</translation>
    </message>
    <message>
        <source>Edytuj zaznaczone pomieszczenie</source>
        <translation>Edit the selected room</translation>
    </message>
    <message>
        <source>Pozycja X pomieszczenia</source>
        <translation>X position of the room</translation>
    </message>
    <message>
        <source>Pozycja Y pomieszczenia</source>
        <translation>Y position of the room</translation>
    </message>
    <message>
        <source>Pozycja Z pomieszczenia</source>
        <translation>Z position of the room</translation>
    </message>
    <message>
        <source>Pokaż sąsiednie pomieszczenie.</source>
        <translation>Show the neighbouring room.</translation>
    </message>
    <message>
        <source>Poz.X</source>
        <translation>Pos.X</translation>
    </message>
    <message>
        <source>Poz.Y</source>
        <translation>Pos.Y</translation>
    </message>
    <message>
        <source>Poz.Z</source>
        <translation>Pos.Z</translation>
    </message>
    <message>
        <source>Sąsiednie</source>
        <translation>Neighbour</translation>
    </message>
    <message>
        <source>Aktualne</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Pokaż tylko zaznaczone pomieszczenie</source>
        <translation>Show the selected room only</translation>
    </message>
    <message>
        <source>Wyśrodkuj widok</source>
        <translation>Centre view</translation>
    </message>
    <message>
        <source>Wyśrodkuj widok na bieżącym pomieszczeniu</source>
        <translation>Centre the view on the current room</translation>
    </message>
    <message>
        <source>Kształty</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>Tył-Przód</source>
        <translation>Back-front</translation>
    </message>
    <message>
        <source>Powtórz rząd</source>
        <translation>Repeat row</translation>
    </message>
    <message>
        <source>Lewa-prawa</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>Powtórz kolumnę</source>
        <translation>Repeat column</translation>
    </message>
    <message>
        <source>Ile do powtórzenia</source>
        <translation>How many to repeat</translation>
    </message>
    <message>
        <source>Powtórz</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie</source>
        <translation>A click lays</translation>
    </message>
    <message>
        <source>Kliknięcie kładzie kształt na wybranej wysokości; włącza się po wybraniu kształtu</source>
        <translation>A click lays the shape at the selected height; turns on when a shape is chosen</translation>
    </message>
    <message>
        <source>Atryb. portali</source>
        <translation>Portal attr.</translation>
    </message>
    <message>
        <source>Zaznacz atrybuty portali</source>
        <translation>Choose the portal attributes</translation>
    </message>
    <message>
        <source>Pom. powyżej</source>
        <translation>Room above</translation>
    </message>
    <message>
        <source>Pom. z boku</source>
        <translation>Room beside</translation>
    </message>
    <message>
        <source>Pom. poniżej</source>
        <translation>Room below</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Kolumna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Rząd</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Ściana</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Podłogi</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Tekstury dla podłogi</source>
        <translation>Textures for the floor</translation>
    </message>
    <message>
        <source>Podłoga</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Sufity</source>
        <translation>Ceilings</translation>
    </message>
    <message>
        <source>Tekstury dla sufitu</source>
        <translation>Textures for the ceiling</translation>
    </message>
    <message>
        <source>Sufit</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Widok portali</source>
        <translation>Portal views</translation>
    </message>
    <message>
        <source>Wybierz widok z portalu</source>
        <translation>Choose a portal view</translation>
    </message>
    <message>
        <source>Gdzie postawić widok z portalu</source>
        <translation>Where to put the portal view</translation>
    </message>
    <message>
        <source>Z przodu</source>
        <translation>In front</translation>
    </message>
    <message>
        <source>Z tyłu</source>
        <translation>Behind</translation>
    </message>
    <message>
        <source>Z lewej</source>
        <translation>On the left</translation>
    </message>
    <message>
        <source>Z prawej</source>
        <translation>On the right</translation>
    </message>
    <message>
        <source>W suficie</source>
        <translation>In the ceiling</translation>
    </message>
    <message>
        <source>W podłodze</source>
        <translation>In the floor</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Które pomieszczenie ma pokazać portal</source>
        <translation>Which room the portal is to show</translation>
    </message>
    <message>
        <source>szerokość dla widoku z portalu</source>
        <translation>Width of the portal view</translation>
    </message>
    <message>
        <source>Wysokość lub długość widoku z portalu</source>
        <translation>Height or length of the portal view</translation>
    </message>
    <message>
        <source>Pom. #</source>
        <translation>Room #</translation>
    </message>
    <message>
        <source>Szer.</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wys.</source>
        <translation>Ht.</translation>
    </message>
    <message>
        <source>Dodaj nowy widok z portalu</source>
        <translation>Add a new portal view</translation>
    </message>
    <message>
        <source>Zamień</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zamień aktualny widok z portalu</source>
        <translation>Replace the current portal view</translation>
    </message>
    <message>
        <source>Usuń ostatni widok z portalu</source>
        <translation>Delete the last portal view</translation>
    </message>
    <message>
        <source>Połóż widok</source>
        <translation>Place view</translation>
    </message>
    <message>
        <source>Połóż zaznaczony widok z portalu na ostatnio klikniętym sektorze (jak Alt+kliknięcie)</source>
        <translation>Place the selected portal view on the last clicked sector (like Alt+click)</translation>
    </message>
    <message>
        <source>Ukryj portal</source>
        <translation>Hide portal</translation>
    </message>
    <message>
        <source>Przejście</source>
        <translation>Doorway</translation>
    </message>
    <message>
        <source>Przejście (P)</source>
        <translation>Doorway (P)</translation>
    </message>
    <message>
        <source>Przejście do pomieszczenia za ścianą: łącza z boku po obu stronach i widoki portali w obie strony, od ostatnio klikniętego sektora ściany na szerokość &quot;Szer.&quot; (klawisz P: od sektora pod myszą)</source>
        <translation>A doorway to the room behind the wall: side links on both sides and portal views both ways, from the last clicked wall sector, &quot;Width&quot; wide (the P key: from the sector under the mouse)</translation>
    </message>
    <message>
        <source>Alternatywa</source>
        <translation>Alternate</translation>
    </message>
    <message>
        <source>Zrób alternatywę pomieszczenia: kopię w tym samym miejscu, którą gra pokazuje po przełączeniu mapy</source>
        <translation>Make the room&apos;s alternate room: a copy in the same place that the game shows when the flipmap is on</translation>
    </message>
    <message>
        <source>Połącz alt.</source>
        <translation>Assign alt.</translation>
    </message>
    <message>
        <source>Wybierz istniejące pomieszczenie jako alternatywę aktualnego</source>
        <translation>Choose an existing room as the current room&apos;s alternate room</translation>
    </message>
    <message>
        <source>Połącz alternatywę</source>
        <translation>Assign alternate room</translation>
    </message>
    <message>
        <source>Alternatywa pomieszczenia %1:</source>
        <translation>Alternate room for room %1:</translation>
    </message>
    <message>
        <source>Alternatywa: pomieszczenie %1</source>
        <translation>Has alternate room %1</translation>
    </message>
    <message>
        <source>Alternatywa pomieszczenia %1</source>
        <translation>Alternate room of room %1</translation>
    </message>
    <message>
        <source>Bez alternatywy</source>
        <translation>No alternate room</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm3</name>
    <message>
        <source>Dodaj nowe pomieszczenie</source>
        <translation>Add a new room</translation>
    </message>
    <message>
        <source>Woda</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Niebo</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Wiatr/Deszcz</source>
        <translation>Wind/Rain</translation>
    </message>
    <message>
        <source>Bagno</source>
        <translation>Swamp</translation>
    </message>
    <message>
        <source>Przebuduj</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Obok aktualnego</source>
        <translation>Beside the current room</translation>
    </message>
    <message>
        <source>Stawia nowe pomieszczenie obok aktualnego (wspólna ściana), na tej samej wysokości</source>
        <translation>Puts the new room beside the current one (a shared wall), at the same height</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ODWOŁAJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Rozmiary pomieszczenia</source>
        <translation>Room size</translation>
    </message>
    <message>
        <source>Długość</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Nazwa pomieszczenia</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Pozycja-X</source>
        <translation>Position-X</translation>
    </message>
    <message>
        <source>Pozycja-Y</source>
        <translation>Position-Y</translation>
    </message>
    <message>
        <source>Pozycja-Z</source>
        <translation>Position-Z</translation>
    </message>
    <message>
        <source>Wys. pom. </source>
        <translation>Room height </translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Oświetlenie otoczenia</source>
        <translation>Ambient light</translation>
    </message>
    <message>
        <source>w grze %1 (0 jasno .. 8191 ciemno; 4096: textura bez zmian)</source>
        <translation>in the game: %1 (0 bright .. 8191 dark; 4096: texture unchanged)</translation>
    </message>
    <message>
        <source>Wartości standardowe</source>
        <translation>Default textures</translation>
    </message>
    <message>
        <source>Tekstura podłogi</source>
        <translation>Floor texture</translation>
    </message>
    <message>
        <source>Tekstura sufitu</source>
        <translation>Ceiling texture</translation>
    </message>
    <message>
        <source>Wierzch</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Ściana</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Edit Room Properties</source>
        <translation>Edit room properties</translation>
    </message>
    <message>
        <source>Add New Room</source>
        <translation>Add a new room</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm4</name>
    <message>
        <source>UWAGA !!!</source>
        <translation>WARNING !!!</translation>
    </message>
    <message>
        <source>UWAGA : CAŁA PRACA KTÓRĄ WYKONAŁEŚ</source>
        <translation>WARNING : ALL THE WORK YOU HAVE DONE</translation>
    </message>
    <message>
        <source>PRZY POMIESZCZENIU BĘDZIE UTRACONA !!</source>
        <translation>ON THE ROOM WILL BE LOST !!</translation>
    </message>
    <message>
        <source>CHCESZ PRZEBUDOWAĆ MIMO TO ?</source>
        <translation>DO YOU WANT TO REBUILD ANYWAY ?</translation>
    </message>
    <message>
        <source>OK.</source>
        <translation>OK.</translation>
    </message>
    <message>
        <source>ODWOŁAJ</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm5</name>
    <message>
        <source>Informacje...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm6</name>
    <message>
        <source>Opis klawiszy</source>
        <translation>Key guide</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm7</name>
    <message>
        <source>Plik Budowy Levelu</source>
        <translation>Level build file</translation>
    </message>
    <message>
        <source>Pliki pomocnicze</source>
        <translation>Helper files</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Oświetlenie</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Cienie</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Ściany rzucają twarde cienie: punkt zasłonięty od światła nie dostaje go wcale</source>
        <translation>Walls cast hard shadows: a point hidden from a light gets none of it</translation>
    </message>
    <message>
        <source>Światła przez przejścia</source>
        <translation>Lights through doorways</translation>
    </message>
    <message>
        <source>Światło oświetla też sąsiednie pomieszczenia, które widzi przez przejścia, do swojego zaniku</source>
        <translation>A light also lights the neighbouring rooms it sees through doorways, up to its fade</translation>
    </message>
    <message>
        <source>Okluzja otoczenia</source>
        <translation>Ambient occlusion</translation>
    </message>
    <message>
        <source>Przyciemnia wierzchołki w kątach i przy ścianach: im mniej otwarte otoczenie w promieniu bloku, tym ciemniej</source>
        <translation>Darkens vertices in corners and by walls: the less open the surroundings within a block, the darker</translation>
    </message>
    <message>
        <source>Buduj level</source>
        <translation>Build level</translation>
    </message>
    <message>
        <source>Odwołaj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Budowa użyje tekstów tak, jak je wpisano; plik projektu zachowa je jak wyżej.</source>
        <translation>The build uses the texts as typed; the project file keeps them as above.</translation>
    </message>
    <message>
        <source>Siła okluzji: o ile najwyżej ciemnieje wierzchołek zamknięty ze wszystkich stron</source>
        <translation>Occlusion strength: how much, at most, a vertex closed in on every side darkens</translation>
    </message>
    <message>
        <source>Siła:</source>
        <translation>Strength:</translation>
    </message>
</context>
<context>
    <name>vm::shell::TForm8</name>
    <message>
        <source>TEKSTURY</source>
        <translation>TEXTURES</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Brak tekstur %1</source>
        <translation>No %1 textures</translation>
    </message>
    <message>
        <source> (pominięto %1)</source>
        <translation> (%1 left out)</translation>
    </message>
    <message>
        <source>Kolumna pokazuje pierwsze 999 tekstur tego rozmiaru</source>
        <translation>The column shows the first 999 textures of this size</translation>
    </message>
    <message>
        <source>Brak tekstur innych rozmiarów</source>
        <translation>No textures of other sizes</translation>
    </message>
    <message>
        <source>Tekstura %1: %2×%3, strona %4%5</source>
        <translation>Texture %1: %2×%3, page %4%5</translation>
    </message>
    <message>
        <source>, trójkąt</source>
        <translation>, triangle</translation>
    </message>
    <message>
        <source>TEXTURA# %1</source>
        <translation>TEXTURE# %1</translation>
    </message>
    <message>
        <source>TEXTURE# %1</source>
        <translation>TEXTURE# %1</translation>
    </message>
</context>
<context>
    <name>vm::shell::TriggerPanel</name>
    <message>
        <source>Obszar: -</source>
        <translation>Area: -</translation>
    </message>
    <message>
        <source>Kliknięcie zaznacza sektor, SHIFT+kliknięcie prostokąt od pierwszego, CTRL+kliknięcie dodaje lub zdejmuje sektor</source>
        <translation>A click marks a sector, SHIFT+click a rectangle from the first, CTRL+click adds or removes a sector</translation>
    </message>
    <message>
        <source>Wyzwalacze pierwszego zaznaczonego sektora; gry wykonują tylko pierwszy</source>
        <translation>Triggers of the first marked sector; the games run only the first</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaje wyzwalacz z pól poniżej do zaznaczonych sektorów</source>
        <translation>Adds a trigger from the fields below to the marked sectors</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuwa wybrany wyzwalacz z zaznaczonych sektorów</source>
        <translation>Deletes the chosen trigger from the marked sectors</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuje wyzwalacze pierwszego zaznaczonego sektora</source>
        <translation>Copies the triggers of the first marked sector</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Wkleja skopiowane wyzwalacze do zaznaczonych sektorów</source>
        <translation>Pastes the copied triggers into the marked sectors</translation>
    </message>
    <message>
        <source>Typ wyzwalacza</source>
        <translation>Trigger type</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Przełącznik, zamek lub przedmiot, na który czeka wyzwalacz</source>
        <translation>The switch, keyhole or item the trigger waits for</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Czas w sekundach (0: bez końca)</source>
        <translation>Time in seconds (0: no limit)</translation>
    </message>
    <message>
        <source>Raz</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Wyzwalacz działa tylko raz</source>
        <translation>The trigger works once only</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Maska</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Bit maski aktywacji %1</source>
        <translation>Activation mask bit %1</translation>
    </message>
    <message>
        <source>Akcje wybranego wyzwalacza, po kolei</source>
        <translation>The chosen trigger&apos;s actions, in order</translation>
    </message>
    <message>
        <source>Rodzaj akcji</source>
        <translation>Kind of action</translation>
    </message>
    <message>
        <source>Obiekt akcji (numer i nazwa)</source>
        <translation>The action&apos;s object (number and name)</translation>
    </message>
    <message>
        <source>Liczba akcji: kamera, efekt, ścieżka, sekret, mapa...</source>
        <translation>The action&apos;s number: camera, effect, path, secret, flipmap...</translation>
    </message>
    <message>
        <source>Czas kamery w sekundach</source>
        <translation>Camera time in seconds</translation>
    </message>
    <message>
        <source>Kamera tylko raz</source>
        <translation>Camera once only</translation>
    </message>
    <message>
        <source>Dodaje akcję z pól powyżej na koniec listy</source>
        <translation>Adds an action from the fields above to the end of the list</translation>
    </message>
    <message>
        <source>Usuwa wybraną akcję</source>
        <translation>Deletes the chosen action</translation>
    </message>
    <message>
        <source>W górę</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Przesuwa wybraną akcję wyżej</source>
        <translation>Moves the chosen action up</translation>
    </message>
    <message>
        <source>W dół</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Przesuwa wybraną akcję niżej</source>
        <translation>Moves the chosen action down</translation>
    </message>
    <message>
        <source>%1 (brak obiektu)</source>
        <translation>%1 (no object)</translation>
    </message>
    <message>
        <source>Numer przełącznika mapy (0..%1): jego bity aktywacji zbierają się jak przedmiotu; gdy są pełne, gra zamienia każde pomieszczenie z jego alternatywą</source>
        <translation>Flipmap number (0..%1): its activation bits add up as an item&apos;s do; when they are full, the game swaps every room with its alternate room</translation>
    </message>
</context>
</TS>
