<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>autosave_objects</name>
    <message>
        <location filename="../src/objects/autosave_objects.cpp" line="34"/>
        <source>Nie odczytano obiektów kopii: ich układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/autosave_objects.cpp" line="41"/>
        <source>Nie odczytano obiektów kopii: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>base_level</name>
    <message>
        <location filename="../src/compile/base_level.cpp" line="27"/>
        <source>Nie ma pliku poziomu bazowego: %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/base_level.cpp" line="28"/>
        <source>To nie jest poziom, który edytor umie czytać: %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>doorway</name>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="38"/>
        <source>%1 sektorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 blok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 bloki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="42"/>
        <source>%1 bloków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="107"/>
        <source>Brak pomieszczenia: przejście łączy aktualne pomieszczenie z sąsiednim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="112"/>
        <source>Najpierw wskaż sektor w ścianie aktualnego pomieszczenia, od którego zaczyna się przejście.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="116"/>
        <source>kolumna %1, rząd %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="118"/>
        <source>Sektor (%1) nie leży w ścianie pomieszczenia: przejście zaczyna się w sektorze ściany, poza narożnikami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="130"/>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika jest tylko 1 sektor. Zmniejsz „Szer.”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="133"/>
        <source>Przejście na %1 nie mieści się w ścianie: od sektora (%2) do narożnika są tylko %3. Zmniejsz „Szer.”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="162"/>
        <source>Pomieszczenie %1 styka się z tą ścianą tylko w części przejścia (%2 z %3): przesuń przejście albo zmniejsz „Szer.”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="171"/>
        <source>Pomieszczenie %1 styka się z tą ścianą, ale leży wyżej lub niżej: pomieszczenia nie mają wspólnej wysokości.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="180"/>
        <source>Żadne pomieszczenie nie styka się z tą ścianą w sektorze (%1): ściany obu pomieszczeń muszą zachodzić na siebie o dwa sektory, jak je ustawiają polecenia „Przesuń …” menu Pomieszczenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="191"/>
        <source>%1 i %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="193"/>
        <source>Z tą ścianą stykają się pomieszczenia %1: wybierz jedno w polu „Sąsiednie”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="208"/>
        <source>Pomieszczenie %1 ma już %2 widoków portali: usuń jeden, zanim dodasz przejście.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/doorway.cpp" line="237"/>
        <source>Przejście do pomieszczenia %1: %2 na %3 wysokości, łącza i widoki portali po obu stronach.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <location filename="../src/project/history.cpp" line="259"/>
        <source>Poz.X pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="260"/>
        <source>Poz.Y pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="261"/>
        <source>Poz.Z pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="263"/>
        <source>teksty budowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="264"/>
        <source>zmiana obiektów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="265"/>
        <source>zmiana projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="266"/>
        <source>zmiana pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="267"/>
        <source>zmiana pomieszczeń %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="279"/>
        <source>dodanie pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="280"/>
        <source>dodanie pomieszczeń %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/history.cpp" line="283"/>
        <source>usunięcie pomieszczenia %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>object_editing</name>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="32"/>
        <source>Nie wybrano obiektu: najpierw kliknij obiekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="100"/>
        <source>Najpierw otwórz poziom bazowy: obiekty biorą z niego swoje typy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="102"/>
        <source>Obiekty należą do innego rodzaju poziomu niż poziom bazowy; nie można ich mieszać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="106"/>
        <source>Najpierw wybierz statyczny obiekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="107"/>
        <source>Najpierw wybierz dźwięk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="110"/>
        <location filename="../src/objects/object_editing.cpp" line="138"/>
        <source>Najpierw kliknij sektor aktualnego pomieszczenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="120"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na światło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="123"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na kamerę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="125"/>
        <source>Pomieszczenie %1, sektor kolumna %2, rząd %3: to ściana, nie ma w niej miejsca na źródło dźwięku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="133"/>
        <source>Najpierw wybierz typ na stronie „Obiekty”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="136"/>
        <source>%1 (typ %2) nie jest modelem poziomu bazowego i nie można go położyć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="164"/>
        <source>Wskaż sektor pomieszczenia wybranego obiektu (pomieszczenie %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="176"/>
        <source>Tylko przedmioty i statyczne obiekty mają kierunek.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="250"/>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="277"/>
        <source>Światło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="278"/>
        <source>Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="279"/>
        <source>Statyczny %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="280"/>
        <source>Dźwięk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="291"/>
        <source>poza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="293"/>
        <source>K%1 R%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="313"/>
        <source>%1: pom. %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="319"/>
        <source>Brak Lary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_editing.cpp" line="320"/>
        <source>Lara %1 razy: poziom ma mieć jedną</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>object_names</name>
    <message>
        <location filename="../src/objects/object_names.cpp" line="468"/>
        <source>Obiekt #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>object_room_commands</name>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="111"/>
        <source>Po przebudowie siatki pomieszczenia %1 usunięto to, co zostało poza nią:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="117"/>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięte obiekty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/object_room_commands.cpp" line="153"/>
        <location filename="../src/objects/object_room_commands.cpp" line="176"/>
        <source>Usunięto akcje wyzwalaczy wskazujące obiekty, których tu nie ma:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>objects</name>
    <message>
        <location filename="../src/objects/objects.cpp" line="100"/>
        <source>Usunięto akcje wyzwalaczy wskazujące usunięty obiekt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="137"/>
        <source>kolumna %1, rząd %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="219"/>
        <source>%1 i %2 innych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="220"/>
        <source>Nie można tego zrobić: zmieniłyby się numery przedmiotów lub kamer, a dane podłogi, których edytor nie odczytuje (%1), mogą je wskazywać i wskazałyby wtedy inne obiekty. Usuń te dane (zaznacz sektor na stronie „Obiekty” i naciśnij „Usuń”) albo popraw plik przedmiotów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="343"/>
        <source>Level bazowy nie ma statycznego obiektu o numerze %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="346"/>
        <source>Level bazowy nie ma próbki dla dźwięku o numerze %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="354"/>
        <source>Bez levelu bazowego nie można położyć statycznego obiektu ani źródła dźwięku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="360"/>
        <source>Statyczny obiekt obraca się tylko o wielokrotności 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="365"/>
        <location filename="../src/objects/objects.cpp" line="627"/>
        <location filename="../src/objects/objects.cpp" line="642"/>
        <source>Pomieszczenie %1 nie należy do projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="372"/>
        <source>Miejsce %1 leży poza podłogą pomieszczenia %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="377"/>
        <location filename="../src/objects/objects.cpp" line="438"/>
        <source>Pomieszczenie %1, sektor %2: to ściana, obiekt nie może w niej stać</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="384"/>
        <source>Za dużo przedmiotów! Poziom mieści najwyżej %1 przedmiotów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="391"/>
        <source>Za dużo świateł! Pomieszczenie mieści najwyżej %1 świateł.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="398"/>
        <source>Za dużo kamer! Poziom mieści najwyżej %1 kamer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="405"/>
        <source>Za dużo statycznych obiektów! Pomieszczenie mieści najwyżej %1 statycznych obiektów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="413"/>
        <source>Za dużo źródeł dźwięku! Poziom mieści najwyżej %1 źródeł dźwięku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="432"/>
        <source>Sektor %1 leży poza podłogą pomieszczenia %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="586"/>
        <source>%1: dane podłogi, których edytor nie odczytuje, nie zostały skopiowane (numery obiektów, które mogą wskazywać, są tu inne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="629"/>
        <source>Pomieszczenie %1 ma już alternatywę (pomieszczenie %2); pomieszczenie ma jedną alternatywę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="633"/>
        <source>Pomieszczenie %1 jest alternatywą pomieszczenia %2; gry nie zamieniają alternatywy alternatywy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="643"/>
        <source>Pomieszczenie %1 nie może być swoją własną alternatywą</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="645"/>
        <source>Pomieszczenie %1 jest już alternatywą pomieszczenia %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="647"/>
        <source>Pomieszczenie %1 ma własną alternatywę (pomieszczenie %2); gry nie zamieniają alternatywy alternatywy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/objects.cpp" line="652"/>
        <source>Pomieszczenie %1 ma %2×%3 sektorów, pomieszczenie %4 %5×%6; gry zamieniają pomieszczenie z alternatywą sektor za sektorem, więc muszą mieć ten sam rozmiar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boksy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="11"/>
        <source>%1 boksów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 klik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 kliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="17"/>
        <source>%1 klików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="24"/>
        <source>Pomieszczenie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="25"/>
        <source>Pomieszczenie %1 „%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="26"/>
        <source>K%1 R%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="30"/>
        <source>ściana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="32"/>
        <source>podłoga %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="34"/>
        <source>przejście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="35"/>
        <source>otwór w dół</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="36"/>
        <source>otwór w górę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="37"/>
        <source>wyzwalacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="42"/>
        <source>bez boksu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="44"/>
        <source>boks %1 (drzwi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="45"/>
        <source>boks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="49"/>
        <source>strefa %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="56"/>
        <source>Dojdzie: droga przez %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="60"/>
        <source>Nie ma takiego sektora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="63"/>
        <source>Nie dojdzie: sektor startu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="65"/>
        <source>Nie dojdzie: sektor celu nie ma boksu (ściana albo podłoga, na której stworzenia nie stają).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="69"/>
        <source>Nie dojdzie: stopień %1 w górę z boksu %2 do boksu %3; to stworzenie wchodzi najwyżej %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="72"/>
        <source>Nie dojdzie: uskok %1 w dół z boksu %2 do boksu %3; to stworzenie schodzi najwyżej %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="77"/>
        <source>Nie dojdzie: boksy %1 i %2 leżą w różnych strefach (%3 i %4); nic ich nie łączy w zasięgu kroków stworzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="80"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 wychodzi ze strefy %3 stworzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="84"/>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, do którego to stworzenie nigdy nie wchodzi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="87"/>
        <source>Nie dojdzie: droga wiedzie przez boks drzwi %1, zamknięty, póki drzwi są zamknięte (otwarte przepuszczą).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="92"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą, które strefy stworzenia rozdzielają.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_texts.cpp" line="95"/>
        <source>Nie dojdzie: przejście z boksu %1 do boksu %2 prowadzi między suchą podłogą a wodą; stworzenie naziemne jej nie przekracza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="210"/>
        <source>Czy dojdzie%1: zaznacz stworzenie albo wskaż start Shift+kliknięciem.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="212"/>
        <source>Czy dojdzie%1: kliknij sektor celu.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plan/plan_view.cpp" line="214"/>
        <source>Czy dojdzie%1: level nie jest jeszcze zbudowany w pamięci.</source>
        <extracomment>%1: the creature&apos;s name in brackets after a space, or nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>problem_fixes</name>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="30"/>
        <source>Obiekt %1 już nie istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="32"/>
        <source>Obiekt leży poza pomieszczeniami projektu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="48"/>
        <source>Pomieszczenie %1 nie ma otwartego sektora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="52"/>
        <source>Obiekt %1 przeniesiony na sektor K%2 R%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="58"/>
        <source>Ten sektor nie ma już kilku wyzwalaczy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="59"/>
        <source>Nie ma takiego pomieszczenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="63"/>
        <source>Sektor zachował pierwszy wyzwalacz, jedyny, który gra wykonuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compile/problem_fixes.cpp" line="74"/>
        <source>Tego problemu nie da się naprawić jednym poleceniem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>project_save</name>
    <message>
        <location filename="../src/objects/project_save.cpp" line="57"/>
        <location filename="../src/objects/project_save.cpp" line="96"/>
        <source>Nic nie zapisano. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="105"/>
        <source>Nie udało się zapisać pliku obiektów %1 (%2). Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="118"/>
        <source>Plik obiektów przywrócono do poprzedniej postaci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="119"/>
        <source>Nowy plik obiektów usunięto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="121"/>
        <source>Nie udało się przywrócić pliku obiektów: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="123"/>
        <source>Nie udało się zapisać pliku projektu %1 (%2). %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="207"/>
        <source>Plik obiektów nie może być samym plikiem projektu %1. Wybierz inną nazwę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="210"/>
        <source>Plik obiektów %1 nie należy do tego projektu (odrzucony, nie otwarty albo należy do innego pliku projektu), więc Zapisz go nie nadpisze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="216"/>
        <source>%1
Zapisać obiekty do %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="217"/>
        <source>%1 Wybierz inną nazwę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="222"/>
        <source>Nazwa pliku obiektów %1 nie mieści się w 100 znakach projektu (strona kodowa 1250). Wybierz krótszą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="227"/>
        <source>Układ pliku obiektów zależy od poziomu bazowego: najpierw otwórz poziom bazowy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="237"/>
        <source>Nie odczytano pliku obiektów %1: jego układ zależy od poziomu bazowego, który nie jest otwarty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="241"/>
        <source>Nie znaleziono pliku obiektów %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="248"/>
        <source>Plik obiektów odrzucono: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/project_save.cpp" line="251"/>
        <source>%1
Projekt jest otwarty bez obiektów; Zapisz nie nadpisze tego pliku.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>room_placement</name>
    <message>
        <location filename="../src/project/room_placement.cpp" line="14"/>
        <source>Brak miejsca obok aktualnego pomieszczenia: jego X wyniosłoby %1, więcej niż %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sector_editing</name>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="147"/>
        <source>%1 blok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="147"/>
        <source>%1 bloki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="148"/>
        <source>%1 bloków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="151"/>
        <source>%1 klik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="151"/>
        <source>%1 kliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="152"/>
        <source>%1 klików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="157"/>
        <source>%1 sektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="157"/>
        <source>%1 sektory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="158"/>
        <source>%1 sektorów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="170"/>
        <source>K%1 R%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="256"/>
        <source>Łącze z boku nie położone: sektor nie leży w ścianie pomieszczenia (przejście prowadzi tylko przez sektor ściany, poza narożnikami).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="259"/>
        <source>Łącze z boku położone tylko na sektorach ściany; %1 z %2 sektorów leży poza ścianą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="271"/>
        <source>Pom. powyżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="272"/>
        <source>Pom. z boku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="273"/>
        <source>Pom. poniżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="275"/>
        <source>nie ma innego pomieszczenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="276"/>
        <source>pomieszczenie 1..%1 inne niż aktualne %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="279"/>
        <source>Zmień „%1” (strona Edycja): 0 to brak łącza, albo %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="287"/>
        <source>Położono łącze do pomieszczenia %1 powyżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="289"/>
        <source>Położono łącze do pomieszczenia %1 z boku i do pomieszczenia %2 poniżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="292"/>
        <source>Położono łącze do pomieszczenia %1 z boku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="294"/>
        <source>Położono łącze do pomieszczenia %1 poniżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="315"/>
        <source>%1–%2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="325"/>
        <source>ściana (sektor zamknięty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="329"/>
        <source>podłoga %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="330"/>
        <source>podłoga: inny kształt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="331"/>
        <source>sufit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="332"/>
        <source>sufit: inny kształt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="336"/>
        <source>tekstury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="338"/>
        <source>łącza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/sector_editing.cpp" line="340"/>
        <source>bez zmian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trigger_editing</name>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="35"/>
        <source>Pomieszczenie %1 nie należy do projektu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="39"/>
        <source>Najpierw zaznacz sektory: wskaż sektor aktualnego pomieszczenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="46"/>
        <source>Sektor %1 nie należy do pomieszczenia %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="70"/>
        <source>Pom. %1 K%2 R%3 ma dane podłogi, których edytor nie odczytuje; jego wyzwalacze zostają bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="86"/>
        <location filename="../src/objects/trigger_editing.cpp" line="132"/>
        <source>Wyzwalacz potrzebuje co najmniej jednej akcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="88"/>
        <source>Typ wyzwalacza %1 nie mieści się w słowie funkcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="89"/>
        <source>Maska aktywacji ma pięć bitów (0 do 31).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="91"/>
        <source>Obiektu %1 wyzwalacz nie może wskazać (numery 0 do 1023).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="95"/>
        <source>Akcja %1 nie mieści się w słowie akcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="97"/>
        <source>Liczba %1 akcji „%2” nie mieści się w wyzwalaczu (0 do 1023).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="153"/>
        <source>Zaznaczone sektory nie mają wyzwalaczy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="164"/>
        <source>Sektor nie ma wyzwalaczy do skopiowania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="171"/>
        <source>Najpierw skopiuj wyzwalacze sektora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="181"/>
        <source>Skopiowane wyzwalacze wskazywały tylko obiekty, których już nie ma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="185"/>
        <source>Pominięto akcje wskazujące obiekty, których już nie ma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="203"/>
        <source>Zaznaczone sektory nie mają danych podłogi, których edytor nie odczytuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="206"/>
        <source>Usunięto dane podłogi, których edytor nie odczytywał: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="278"/>
        <source>Zaznaczone sektory nie mają tego wyzwalacza: najpierw wskaż sektor z wyzwalaczami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="304"/>
        <source>Pom. %1 K%2 R%3: wyzwalaczy na sektorze %4, a gry wykonują tylko pierwszy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="319"/>
        <source>Nie zaznaczono obiektu: najpierw kliknij obiekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="331"/>
        <source>Światła nie da się wyzwolić: zaznacz przedmiot, stwora lub kamerę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="333"/>
        <source>Numeru tego obiektu wyzwalacz nie może wskazać (0 do 1023).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="384"/>
        <source>Zaznaczone sektory już wyzwalają ten obiekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="396"/>
        <source>Pom. %1 K%2 R%3 (sektorów %4): %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="398"/>
        <source>Pom. %1 K%2 R%3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="434"/>
        <source>Sektor (%1, %2): brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="436"/>
        <source>Sektor (%1, %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="442"/>
        <source>Wyzwalają zaznaczony: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/trigger_editing.cpp" line="445"/>
        <source>pom. %1 (%2, %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>triggers</name>
    <message>
        <location filename="../src/objects/triggers.cpp" line="50"/>
        <location filename="../src/objects/triggers.cpp" line="321"/>
        <source>wyzwalacz %1 obiektu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/triggers.cpp" line="75"/>
        <location filename="../src/objects/triggers.cpp" line="341"/>
        <source>wyzwalacz %1 bez akcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/objects/triggers.cpp" line="276"/>
        <source>pom. %1 K%2 R%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
