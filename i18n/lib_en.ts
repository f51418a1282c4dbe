<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>autosave_objects</name>
    <message>
        <location filename="../src/objects/autosave_objects.cpp" line="34"/>
        <source>Nie odczytano obiektów kopii: ich układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation>The copy&apos;s objects were not read: their layout depends on the base level, which is not open.</translation>
    </message>
    <message>
        <location filename="../src/objects/autosave_objects.cpp" line="41"/>
        <source>Nie odczytano obiektów kopii: %1</source>
        <translation>The copy&apos;s objects were not read: %1</translation>
    </message>
</context>
<context>
    <name>base_level</name>
    <message>
        <location filename="../src/compile/base_level.cpp" line="27"/>
        <source>Nie ma pliku poziomu bazowego: %1

%2</source>
        <translation>There is no base level file: %1

%2</translation>
    </message>
    <message>
        <location filename="../src/compile/base_level.cpp" line="28"/>
        <source>To nie jest poziom, który edytor umie czytać: %1

%2</source>
        <translation>This is not a level the editor can read: %1

%2</translation>
    </message>
</context>
<context>
    <name>doorway</name>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektor</source>
        <translation>%1 sector</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektory</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektorów</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 blok</source>
        <translation>%1 block</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 bloki</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 bloków</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="107"/>
        <source>Brak pomieszczenia: przejście łączy aktualne pomieszczenie z sąsiednim.</source>
        <translation>No room: a doorway links the current room with a neighbouring one.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="112"/>
        <source>Najpierw wskaż sektor w ścianie aktualnego pomieszczenia, od którego zaczyna się przejście.</source>
        <translation>First pick the sector in the current room&apos;s wall where the doorway starts.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="116"/>
        <source>kolumna %1, rząd %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="118"/>
        <source>Sektor (%1) nie leży w ścianie pomieszczenia: przejście zaczyna się w sektorze ściany, poza narożnikami.</source>
        <translation>The sector (%1) does not lie in the room&apos;s wall: a doorway starts in a wall sector, not in a corner.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="130"/>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika jest tylko 1 sektor. Zmniejsz „Szer.”.</source>
        <translation>A doorway %1 wide does not fit in the wall: from the sector (%2) to the corner there is only 1 sector. Make “Width” smaller.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="133"/>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika są tylko %3. Zmniejsz „Szer.”.</source>
        <translation>A doorway %1 wide does not fit in the wall: from the sector (%2) to the corner there are only %3. Make “Width” smaller.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="162"/>
        <source>Pomieszczenie %1 styka się z tą ścianą tylko w części przejścia (%2 z %3): przesuń przejście albo zmniejsz „Szer.”.</source>
        <translation>Room %1 meets this wall along only part of the doorway (%2 of %3): move the doorway or make “Width” smaller.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="171"/>
        <source>Pomieszczenie %1 styka się z tą ścianą, ale leży wyżej lub niżej: pomieszczenia nie mają wspólnej wysokości.</source>
        <translation>Room %1 meets this wall but lies higher or lower: the rooms have no height in common.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="180"/>
        <source>Żadne pomieszczenie nie styka się z tą ścianą w sektorze (%1): ściany obu pomieszczeń muszą zachodzić na siebie o dwa sektory, jak je ustawiają polecenia „Przesuń …” menu Pomieszczenia.</source>
        <translation>No room meets this wall at the sector (%1): the walls of both rooms must overlap by two sectors, as the “Move …” commands of the Room menu place them.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="191"/>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="193"/>
        <source>Z tą ścianą stykają się pomieszczenia %1: wybierz jedno w polu „Sąsiednie”.</source>
        <translation>Rooms %1 meet this wall: choose one in the “Neighbour” field.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="208"/>
        <source>Pomieszczenie %1 ma już %2 widoków portali: usuń jeden, zanim dodasz przejście.</source>
        <translation>Room %1 already has %2 portal views: delete one before you add a doorway.</translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="237"/>
        <source>Przejście do pomieszczenia %1: %2 na %3 wysokości, łącza i widoki portali po obu stronach.</source>
        <translation>Doorway to room %1: %2 wide and %3 high, links and portal views on both sides.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <location filename="../src/project/history.cpp" line="259"/>
        <source>Poz.X pomieszczenia %1</source>
        <translation>Pos.X of room %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="260"/>
        <source>Poz.Y pomieszczenia %1</source>
        <translation>Pos.Y of room %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="261"/>
        <source>Poz.Z pomieszczenia %1</source>
        <translation>Pos.Z of room %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="263"/>
        <source>teksty budowania</source>
        <translation>build texts</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="264"/>
        <source>zmiana obiektów</source>
        <translation>change of objects</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="265"/>
        <source>zmiana projektu</source>
        <translation>change of the project</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="266"/>
        <source>zmiana pomieszczenia %1</source>
        <translation>change of room %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="267"/>
        <source>zmiana pomieszczeń %1</source>
        <translation>change of rooms %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="279"/>
        <source>dodanie pomieszczenia %1</source>
        <translation>adding room %1</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="280"/>
        <source>dodanie pomieszczeń %1–%2</source>
        <translation>adding rooms %1–%2</translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="283"/>
        <source>usunięcie pomieszczenia %1</source>
        <translation>deleting room %1</translation>
    </message>
</context>
<context>
    <name>object_editing</name>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="32"/>
        <source>Nie wybrano obiektu: najpierw kliknij obiekt.</source>
        <translation>No object selected: first click an object.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="100"/>
        <source>Najpierw otwórz poziom bazowy: obiekty biorą z niego swoje typy.</source>
        <translation>First open the base level: the objects take their types from it.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="102"/>
        <source>Obiekty należą do innego rodzaju poziomu niż poziom bazowy; nie można ich mieszać.</source>
        <translation>The objects belong to another kind of level than the base level; they cannot be mixed.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="106"/>
        <source>Najpierw wybierz statyczny obiekt.</source>
        <translation>First choose a static mesh.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="107"/>
        <source>Najpierw wybierz dźwięk.</source>
        <translation>First choose a sound.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="110"/>
        <location filename="../src/objects/object_editing.cpp" line="138"/>
        <source>Najpierw kliknij sektor aktualnego pomieszczenia.</source>
        <translation>First click a sector of the current room.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="120"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na światło</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a light</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="123"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na kamerę</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a camera</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="125"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na źródło dźwięku</source>
        <translation>Room %1, sector column %2, row %3: it is a wall, there is no space in it for a sound source</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="133"/>
        <source>Najpierw wybierz typ na stronie „Obiekty”.</source>
        <translation>First choose a type on the “Objects” page.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="136"/>
        <source>%1 (typ %2) nie jest modelem poziomu bazowego i nie można go położyć.</source>
        <translation>%1 (type %2) is not a model of the base level and cannot be placed.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="164"/>
        <source>Wskaż sektor pomieszczenia wybranego obiektu (pomieszczenie %1).</source>
        <translation>Pick a sector of the selected object&apos;s room (room %1).</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="176"/>
        <source>Tylko przedmioty i statyczne obiekty mają kierunek.</source>
        <translation>Only items and static meshes have a direction.</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="250"/>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation>A static mesh turns only by multiples of 90°</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="277"/>
        <source>Światło</source>
        <translation>Light</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="278"/>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="279"/>
        <source>Statyczny %1</source>
        <translation>Static mesh %1</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="280"/>
        <source>Dźwięk %1</source>
        <translation>Sound %1</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="291"/>
        <source>poza</source>
        <translation>outside</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="293"/>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="313"/>
        <source>%1: pom. %2 %3</source>
        <translation>%1: room %2 %3</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="319"/>
        <source>Brak Lary</source>
        <translation>No Lara</translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="320"/>
        <source>Lara %1 razy: poziom ma mieć jedną</source>
        <translation>Lara %1 times: a level has exactly one</translation>
    </message>
</context>
<context>
    <name>object_names</name>
    <message>
        <location filename="../src/objects/object_names.cpp" line="468"/>
        <source>Obiekt #%1</source>
        <translation>Object #%1</translation>
    </message>
</context>
<context>
    <name>object_room_commands</name>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="111"/>
        <source>Po przebudowie siatki pomieszczenia %1 usunięto to, co zostało poza nią:</source>
        <translation>After room %1&apos;s grid was rebuilt, what was left outside it was deleted:</translation>
    </message>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="117"/>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięte obiekty:</source>
        <translation>Trigger actions that pointed to the deleted objects were deleted:</translation>
    </message>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="153"/>
        <location filename="../src/objects/object_room_commands.cpp" line="176"/>
        <source>Usunięto akcje wyzwalaczy wskazujące obiekty, których tu nie ma:</source>
        <translation>Trigger actions that pointed to objects that are not here were deleted:</translation>
    </message>
</context>
<context>
    <name>objects</name>
    <message>
        <location filename="../src/objects/objects.cpp" line="100"/>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięty obiekt:</source>
        <translation>Trigger actions that pointed to the deleted object were deleted:</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="137"/>
        <source>kolumna %1, rząd %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="219"/>
        <source>%1 i %2 innych</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="220"/>
        <source>Nie można tego zrobić: zmieniłyby się numery przedmiotów lub kamer, a dane podłogi, których edytor nie odczytuje (%1), mogą je wskazywać i wskazałyby wtedy inne obiekty. Usuń te dane (zaznacz sektor na stronie „Obiekty” i naciśnij „Usuń”) albo popraw plik przedmiotów.</source>
        <translation>This cannot be done: the numbers of items or cameras would change, and floor data the editor does not read (%1) may point to them and would then point to other objects. Delete that data (select the sector on the “Objects” page and press “Delete”) or correct the items file.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="343"/>
        <source>Level bazowy nie ma statycznego obiektu o numerze %1</source>
        <translation>The base level has no static mesh number %1</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="346"/>
        <source>Level bazowy nie ma próbki dla dźwięku o numerze %1</source>
        <translation>The base level has no sample for sound number %1</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="354"/>
        <source>Bez levelu bazowego nie można położyć statycznego obiektu ani źródła dźwięku</source>
        <translation>Without a base level no static mesh or sound source can be placed</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="360"/>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation>A static mesh turns only by multiples of 90°</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="365"/>
        <location filename="../src/objects/objects.cpp" line="627"/>
        <location filename="../src/objects/objects.cpp" line="642"/>
        <source>Pomieszczenie %1 nie należy do projektu</source>
        <translation>Room %1 is not part of the project</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="372"/>
        <source>Miejsce %1 leży poza podłogą pomieszczenia %2</source>
        <translation>The place %1 lies outside the floor of room %2</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="377"/>
        <location filename="../src/objects/objects.cpp" line="438"/>
        <source>Pomieszczenie %1, sektor %2: to ściana, obiekt nie może w niej stać</source>
        <translation>Room %1, sector %2: it is a wall, an object cannot stand in it</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="384"/>
        <source>Za dużo przedmiotów! Poziom mieści najwyżej %1 przedmiotów.</source>
        <translation>Too many items! A level holds at most %1 items.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="391"/>
        <source>Za dużo świateł! Pomieszczenie mieści najwyżej %1 świateł.</source>
        <translation>Too many lights! A room holds at most %1 lights.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="398"/>
        <source>Za dużo kamer! Poziom mieści najwyżej %1 kamer.</source>
        <translation>Too many cameras! A level holds at most %1 cameras.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="405"/>
        <source>Za dużo statycznych obiektów! Pomieszczenie mieści najwyżej %1 statycznych obiektów.</source>
        <translation>Too many static meshes! A room holds at most %1 static meshes.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="413"/>
        <source>Za dużo źródeł dźwięku! Poziom mieści najwyżej %1 źródeł dźwięku.</source>
        <translation>Too many sound sources! A level holds at most %1 sound sources.</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="432"/>
        <source>Sektor %1 leży poza podłogą pomieszczenia %2</source>
        <translation>The sector %1 lies outside the floor of room %2</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="586"/>
        <source>%1: dane podłogi, których edytor nie odczytuje, nie zostały skopiowane (numery obiektów, które mogą wskazywać, są tu inne)</source>
        <translation>%1: floor data the editor does not read was not copied (the numbers of the objects it may point to are different here)</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="629"/>
        <source>Pomieszczenie %1 ma już alternatywę (pomieszczenie %2); pomieszczenie ma jedną alternatywę</source>
        <translation>Room %1 already has an alternate room (room %2); a room has one alternate room</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="633"/>
        <source>Pomieszczenie %1 jest alternatywą pomieszczenia %2; gry nie zamieniają alternatywy alternatywy</source>
        <translation>Room %1 is the alternate room of room %2; the games do not swap an alternate room&apos;s alternate room</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="643"/>
        <source>Pomieszczenie %1 nie może być swoją własną alternatywą</source>
        <translation>Room %1 cannot be its own alternate room</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="645"/>
        <source>Pomieszczenie %1 jest już alternatywą pomieszczenia %2</source>
        <translation>Room %1 is already the alternate room of room %2</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="647"/>
        <source>Pomieszczenie %1 ma własną alternatywę (pomieszczenie %2); gry nie zamieniają alternatywy alternatywy</source>
        <translation>Room %1 has an alternate room of its own (room %2); the games do not swap an alternate room&apos;s alternate room</translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="652"/>
        <source>Pomieszczenie %1 ma %2×%3 sektorów, pomieszczenie %4 %5×%6; gry zamieniają pomieszczenie z alternatywą sektor za sektorem, więc muszą mieć ten sam rozmiar</source>
        <translation>Room %1 has %2×%3 sectors, room %4 %5×%6; the games swap a room with its alternate room sector by sector, so they must have the same size</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boks</source>
        <translation>%1 box</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boksy</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boksów</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 klik</source>
        <translation>%1 click</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 kliki</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 klików</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="24"/>
        <source>Pomieszczenie %1</source>
        <translation>Room %1</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="25"/>
        <source>Pomieszczenie %1 „%2”</source>
        <translation>Room %1 “%2”</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="26"/>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="30"/>
        <source>ściana</source>
        <translation>wall</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="32"/>
        <source>podłoga %1</source>
        <translation>floor %1</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="34"/>
        <source>przejście</source>
        <translation>doorway</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="35"/>
        <source>otwór w dół</source>
        <translation>opening down</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="36"/>
        <source>otwór w górę</source>
        <translation>opening up</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="37"/>
        <source>wyzwalacz</source>
        <translation>trigger</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="42"/>
        <source>bez boksu</source>
        <translation>no box</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="44"/>
        <source>boks %1 (drzwi)</source>
        <translation>box %1 (door)</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="45"/>
        <source>boks %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="49"/>
        <source>strefa %1</source>
        <translation>zone %1</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="56"/>
        <source>Dojdzie: droga przez %1.</source>
        <translation>Reaches it: the way leads through %1.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="60"/>
        <source>Nie ma takiego sektora.</source>
        <translation>There is no such sector.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="63"/>
        <source>Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation>Cannot reach: the start sector has no box (a wall, or a floor creatures do not stand on).</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="65"/>
        <source>Nie dojdzie: sektor celu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation>Cannot reach: the goal sector has no box (a wall, or a floor creatures do not stand on).</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="69"/>
        <source>Nie dojdzie: stopień %1 w górę z boksu %2 do boksu %3; to stworzenie wchodzi najwyżej %4.</source>
        <translation>Cannot reach: a step of %1 up from box %2 to box %3; this creature climbs at most %4.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="72"/>
        <source>Nie dojdzie: uskok %1 w dół z boksu %2 do boksu %3; to stworzenie schodzi najwyżej %4.</source>
        <translation>Cannot reach: a drop of %1 down from box %2 to box %3; this creature goes down at most %4.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="77"/>
        <source>Nie dojdzie: boksy %1 i %2 leżą w różnych strefach (%3 i %4); nic ich nie łączy w zasięgu kroków stworzenia.</source>
        <translation>Cannot reach: boxes %1 and %2 lie in different zones (%3 and %4); nothing within the creature&apos;s steps joins them.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="80"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 wychodzi ze strefy %3 stworzenia.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leaves the creature&apos;s zone %3.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="84"/>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, do którego to stworzenie nigdy nie wchodzi.</source>
        <translation>Cannot reach: the way leads through door box %1, which this creature never enters.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="87"/>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, zamknięty, póki drzwi są zamknięte (otwarte przepuszczą).</source>
        <translation>Cannot reach: the way leads through door box %1, closed while the door is shut (open, it lets the creature through).</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="92"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą, które strefy stworzenia rozdzielają.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leads between dry floor and water, which the creature&apos;s zones keep apart.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="95"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą; stworzenie naziemne jej nie przekracza.</source>
        <translation>Cannot reach: the move from box %1 to box %2 leads between dry floor and water; a ground creature does not cross it.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="210"/>
        <source>Czy dojdzie%1: zaznacz stworzenie albo wskaż start Shift+kliknięciem.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: select a creature or pick the start with Shift+click.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="212"/>
        <source>Czy dojdzie%1: kliknij sektor celu.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: click the goal sector.</translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="214"/>
        <source>Czy dojdzie%1: level nie jest jeszcze zbudowany w pamięci.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation>Can it reach%1: the level is not built in memory yet.</translation>
    </message>
</context>
<context>
    <name>problem_fixes</name>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="30"/>
        <source>Obiekt %1 już nie istnieje.</source>
        <translation>Object %1 no longer exists.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="32"/>
        <source>Obiekt leży poza pomieszczeniami projektu.</source>
        <translation>The object lies outside the project&apos;s rooms.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="48"/>
        <source>Pomieszczenie %1 nie ma otwartego sektora.</source>
        <translation>Room %1 has no open sector.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="52"/>
        <source>Obiekt %1 przeniesiony na sektor K%2 R%3.</source>
        <translation>Object %1 moved to sector C%2 R%3.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="58"/>
        <source>Ten sektor nie ma już kilku wyzwalaczy.</source>
        <translation>This sector no longer has several triggers.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="59"/>
        <source>Nie ma takiego pomieszczenia.</source>
        <translation>There is no such room.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="63"/>
        <source>Sektor zachował pierwszy wyzwalacz, jedyny, który gra wykonuje.</source>
        <translation>The sector kept its first trigger, the only one the game runs.</translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="74"/>
        <source>Tego problemu nie da się naprawić jednym poleceniem.</source>
        <translation>This problem cannot be fixed with one command.</translation>
    </message>
</context>
<context>
    <name>project_save</name>
    <message>
        <location filename="../src/objects/project_save.cpp" line="57"/>
        <location filename="../src/objects/project_save.cpp" line="96"/>
        <source>Nic nie zapisano. %1</source>
        <translation>Nothing was saved. %1</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="105"/>
        <source>Nie udało się zapisać pliku obiektów %1 (%2). Nic nie zapisano.</source>
        <translation>The items file %1 could not be saved (%2). Nothing was saved.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="118"/>
        <source>Plik obiektów przywrócono do poprzedniej postaci.</source>
        <translation>The items file was put back as it was.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="119"/>
        <source>Nowy plik obiektów usunięto.</source>
        <translation>The new items file was deleted.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="121"/>
        <source>Nie udało się przywrócić pliku obiektów: %1</source>
        <translation>The items file could not be put back: %1</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="123"/>
        <source>Nie udało się zapisać pliku projektu %1 (%2). %3</source>
        <translation>The project file %1 could not be saved (%2). %3</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="207"/>
        <source>Plik obiektów nie może być samym plikiem projektu %1. Wybierz inną nazwę.</source>
        <translation>The items file cannot be the project file %1 itself. Choose another name.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="210"/>
        <source>Plik obiektów %1 nie należy do tego projektu (odrzucony, nie otwarty albo należy do innego pliku projektu), więc Zapisz go nie nadpisze.</source>
        <translation>The items file %1 does not belong to this project (rejected, not opened, or it belongs to another project file), so Save does not overwrite it.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="216"/>
        <source>%1
Zapisać obiekty do %2?</source>
        <translation>%1
Save the objects to %2?</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="217"/>
        <source>%1 Wybierz inną nazwę.</source>
        <translation>%1 Choose another name.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="222"/>
        <source>Nazwa pliku obiektów %1 nie mieści się w 100 znakach projektu (strona kodowa 1250). Wybierz krótszą.</source>
        <translation>The items file name %1 does not fit in the project&apos;s 100 characters (code page 1250). Choose a shorter one.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="227"/>
        <source>Układ pliku obiektów zależy od poziomu bazowego: najpierw otwórz poziom bazowy.</source>
        <translation>The layout of the items file depends on the base level: first open the base level.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="237"/>
        <source>Nie odczytano pliku obiektów %1: jego układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation>The items file %1 was not read: its layout depends on the base level, which is not open.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="241"/>
        <source>Nie znaleziono pliku obiektów %1.</source>
        <translation>The items file %1 was not found.</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="248"/>
        <source>Plik obiektów odrzucono: %1</source>
        <translation>The items file was rejected: %1</translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="251"/>
        <source>%1
Projekt jest otwarty bez obiektów; Zapisz nie nadpisze tego pliku.</source>
        <translation>%1
The project is open without objects; Save does not overwrite that file.</translation>
    </message>
</context>
<context>
    <name>room_placement</name>
    <message>
        <location filename="../src/project/room_placement.cpp" line="14"/>
        <source>Brak miejsca obok aktualnego pomieszczenia: jego X wyniosłoby %1, więcej niż %2</source>
        <translation>No space beside the current room: its X would be %1, more than %2</translation>
    </message>
</context>
<context>
    <name>sector_editing</name>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="147"/>
        <source>%1 blok</source>
        <translation>%1 block</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="147"/>
        <source>%1 bloki</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="148"/>
        <source>%1 bloków</source>
        <translation>%1 blocks</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="151"/>
        <source>%1 klik</source>
        <translation>%1 click</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="151"/>
        <source>%1 kliki</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="152"/>
        <source>%1 klików</source>
        <translation>%1 clicks</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="157"/>
        <source>%1 sektor</source>
        <translation>%1 sector</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="157"/>
        <source>%1 sektory</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="158"/>
        <source>%1 sektorów</source>
        <translation>%1 sectors</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="170"/>
        <source>K%1 R%2</source>
        <translation>C%1 R%2</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="256"/>
        <source>Łącze z boku nie położone: sektor nie leży w ścianie pomieszczenia (przejście prowadzi tylko przez sektor ściany, poza narożnikami).</source>
        <translation>Side link not laid: the sector does not lie in the room&apos;s wall (a doorway leads only through a wall sector, not a corner).</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="259"/>
        <source>Łącze z boku położone tylko na sektorach ściany; %1 z %2 sektorów leży poza ścianą.</source>
        <translation>Side link laid on wall sectors only; %1 of %2 sectors lie outside the wall.</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="271"/>
        <source>Pom. powyżej</source>
        <translation>Room above</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="272"/>
        <source>Pom. z boku</source>
        <translation>Room beside</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="273"/>
        <source>Pom. poniżej</source>
        <translation>Room below</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="275"/>
        <source>nie ma innego pomieszczenia</source>
        <translation>there is no other room</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="276"/>
        <source>pomieszczenie 1..%1 inne niż aktualne %2</source>
        <translation>a room 1..%1 other than the current %2</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="279"/>
        <source>Zmień „%1” (strona Edycja): 0 to brak łącza, albo %2</source>
        <translation>Change “%1” (Edit page): 0 for no link, or %2</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="287"/>
        <source>Położono łącze do pomieszczenia %1 powyżej</source>
        <translation>Link laid to room %1 above</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="289"/>
        <source>Położono łącze do pomieszczenia %1 z boku i do pomieszczenia %2 poniżej</source>
        <translation>Links laid to room %1 beside and to room %2 below</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="292"/>
        <source>Położono łącze do pomieszczenia %1 z boku</source>
        <translation>Link laid to room %1 beside</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="294"/>
        <source>Położono łącze do pomieszczenia %1 poniżej</source>
        <translation>Link laid to room %1 below</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="315"/>
        <source>%1–%2 (%3)</source>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="325"/>
        <source>ściana (sektor zamknięty)</source>
        <translation>wall (sector closed)</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="329"/>
        <source>podłoga %1</source>
        <translation>floor %1</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="330"/>
        <source>podłoga: inny kształt</source>
        <translation>floor: another shape</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="331"/>
        <source>sufit %1</source>
        <translation>ceiling %1</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="332"/>
        <source>sufit: inny kształt</source>
        <translation>ceiling: another shape</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="336"/>
        <source>tekstury</source>
        <translation>textures</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="338"/>
        <source>łącza</source>
        <translation>links</translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="340"/>
        <source>bez zmian</source>
        <translation>no change</translation>
    </message>
</context>
<context>
    <name>trigger_editing</name>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="35"/>
        <source>Pomieszczenie %1 nie należy do projektu.</source>
        <translation>Room %1 is not part of the project.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="39"/>
        <source>Najpierw zaznacz sektory: wskaż sektor aktualnego pomieszczenia.</source>
        <translation>First select sectors: pick a sector of the current room.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="46"/>
        <source>Sektor %1 nie należy do pomieszczenia %2.</source>
        <translation>Sector %1 is not part of room %2.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="70"/>
        <source>Pom. %1 K%2 R%3 ma dane podłogi, których edytor nie odczytuje; jego wyzwalacze zostają bez zmian.</source>
        <translation>Room %1 C%2 R%3 has floor data the editor does not read; its triggers stay as they are.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="86"/>
        <location filename="../src/objects/trigger_editing.cpp" line="132"/>
        <source>Wyzwalacz potrzebuje co najmniej jednej akcji.</source>
        <translation>A trigger needs at least one action.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="88"/>
        <source>Typ wyzwalacza %1 nie mieści się w słowie funkcji.</source>
        <translation>Trigger type %1 does not fit in the function word.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="89"/>
        <source>Maska aktywacji ma pięć bitów (0 do 31).</source>
        <translation>The activation mask has five bits (0 to 31).</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="91"/>
        <source>Obiektu %1 wyzwalacz nie może wskazać (numery 0 do 1023).</source>
        <translation>A trigger cannot point to object %1 (numbers 0 to 1023).</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="95"/>
        <source>Akcja %1 nie mieści się w słowie akcji.</source>
        <translation>Action %1 does not fit in the action word.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="97"/>
        <source>Liczba %1 akcji „%2” nie mieści się w wyzwalaczu (0 do 1023).</source>
        <translation>The number %1 of the action “%2” does not fit in the trigger (0 to 1023).</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="153"/>
        <source>Zaznaczone sektory nie mają wyzwalaczy.</source>
        <translation>The selected sectors have no triggers.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="164"/>
        <source>Sektor nie ma wyzwalaczy do skopiowania.</source>
        <translation>The sector has no triggers to copy.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="171"/>
        <source>Najpierw skopiuj wyzwalacze sektora.</source>
        <translation>First copy a sector&apos;s triggers.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="181"/>
        <source>Skopiowane wyzwalacze wskazywały tylko obiekty, których już nie ma:</source>
        <translation>The copied triggers pointed only to objects that no longer exist:</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="185"/>
        <source>Pominięto akcje wskazujące obiekty, których już nie ma:</source>
        <translation>Actions that pointed to objects that no longer exist were left out:</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="203"/>
        <source>Zaznaczone sektory nie mają danych podłogi, których edytor nie odczytuje.</source>
        <translation>The selected sectors have no floor data the editor does not read.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="206"/>
        <source>Usunięto dane podłogi, których edytor nie odczytywał: %1.</source>
        <translation>Floor data the editor did not read was deleted: %1.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="278"/>
        <source>Zaznaczone sektory nie mają tego wyzwalacza: najpierw wskaż sektor z wyzwalaczami.</source>
        <translation>The selected sectors do not have this trigger: first pick a sector with triggers.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="304"/>
        <source>Pom. %1 K%2 R%3: wyzwalaczy na sektorze %4, a gry wykonują tylko pierwszy.</source>
        <translation>Room %1 C%2 R%3: %4 triggers on the sector, and the games run only the first.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="319"/>
        <source>Nie zaznaczono obiektu: najpierw kliknij obiekt.</source>
        <translation>No object selected: first click an object.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="331"/>
        <source>Światła nie da się wyzwolić: zaznacz przedmiot, stwora lub kamerę.</source>
        <translation>A light cannot be triggered: select an item, a creature or a camera.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="333"/>
        <source>Numeru tego obiektu wyzwalacz nie może wskazać (0 do 1023).</source>
        <translation>A trigger cannot point to this object&apos;s number (0 to 1023).</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="384"/>
        <source>Zaznaczone sektory już wyzwalają ten obiekt.</source>
        <translation>The selected sectors already trigger this object.</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="396"/>
        <source>Pom. %1 K%2 R%3 (sektorów %4): %5</source>
        <translation>Room %1 C%2 R%3 (%4 sectors): %5</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="398"/>
        <source>Pom. %1 K%2 R%3: %4</source>
        <translation>Room %1 C%2 R%3: %4</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="434"/>
        <source>Sektor (%1, %2): brak</source>
        <translation>Sector (%1, %2): none</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="436"/>
        <source>Sektor (%1, %2):</source>
        <translation>Sector (%1, %2):</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="442"/>
        <source>Wyzwalają zaznaczony: %1</source>
        <translation>Triggering the selected one: %1</translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="445"/>
        <source>pom. %1 (%2, %3)</source>
        <translation>room %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>triggers</name>
    <message>
        <location filename="../src/objects/triggers.cpp" line="50"/>
        <location filename="../src/objects/triggers.cpp" line="321"/>
        <source>wyzwalacz %1 obiektu %2</source>
        <translation>trigger %1 of object %2</translation>
    </message>
    <message>
        <location filename="../src/objects/triggers.cpp" line="75"/>
        <location filename="../src/objects/triggers.cpp" line="341"/>
        <source>wyzwalacz %1 bez akcji</source>
        <translation>trigger %1 without actions</translation>
    </message>
    <message>
        <location filename="../src/objects/triggers.cpp" line="276"/>
        <source>pom. %1 K%2 R%3</source>
        <translation>room %1 C%2 R%3</translation>
    </message>
</context>
</TS>
