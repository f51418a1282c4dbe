// The main window's plan of the level and its "Widok" menu: the plan panel beside or instead of
// the 3D view, the 3D view from above, the boxes and zones of the level built in memory drawn on
// the plan, and "Czy dojdzie?" — a creature's way drawn box by box, or where and why it breaks.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>

#include "build_dialog.h"
#include "main_window.h"
#include "objects/object_names.h"
#include "objects/project_save.h"
#include "plan/plan_texts.h"
#include "project/room_commands.h"
#include "plan_panel.h"
#include "problems_window.h"
#include "tool_window.h"
#include "view/editor_view.h"
#include "view/orientation_cue.h"
#include "view/sector_marks.h"

namespace vm::shell {
namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PlanTools& TForm1::Plan() { return *plan_; }

bool TForm1::ShowsFlipped() const { return plan_ && plan_->flipped && plan_->flipped->isChecked(); }

void TForm1::CreatePlan() {
    plan_ = new PlanTools(this);
    PlanTools& t = *plan_;
    t.panel = new PlanPanel(&t.view, this);
    t.panel->on_action = [this](const plan::PlanAction& a) { PlanClicked(a); };
    t.panel->hide();
    // The 3D panel and the plan side by side.
    takeCentralWidget();
    t.split = new QSplitter(Qt::Horizontal, this);
    t.split->setObjectName(QStringLiteral("ViewSplit"));
    t.split->addWidget(Panel1);
    t.split->addWidget(t.panel);
    t.split->setChildrenCollapsible(false);
    setCentralWidget(t.split);

    // How the 3D view is turned, in its lower left corner.
    view_->viewport.overlay_procedure = [this] { view::DrawOrientationCue(view_->viewport); };

    t.menu = new QMenu(tr("&Widok"), this);
    menuBar()->insertMenu(Help1->menuAction(), t.menu);
    auto item = [&](const QString& caption, const QKeySequence& key, bool checkable) {
        QAction* a = t.menu->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        a->setCheckable(checkable);
        return a;
    };
    t.show_plan = item(tr("&Plan poziomu"), QKeySequence(Qt::Key_F4), true);
    connect(t.show_plan, &QAction::toggled, this, &TForm1::ShowPlan);
    t.plan_only = item(tr("Plan &zamiast widoku 3D"), {}, true);
    connect(t.plan_only, &QAction::toggled, this, [this](bool on) {
        if (on && !plan_->show_plan->isChecked()) plan_->show_plan->setChecked(true);
        Panel1->setVisible(!on);
    });
    t.from_above = item(tr("Widok z &góry"), QKeySequence(Qt::Key_F6), false);
    connect(t.from_above, &QAction::triggered, this, [this] {
        SyncScene();
        view_->LookFromAbove();
    });
    t.menu->addSeparator();
    auto* overlays = new QActionGroup(this);
    t.overlay_none = item(tr("&Bez nakładki"), QKeySequence(Qt::CTRL | Qt::Key_1), true);
    t.overlay_boxes = item(tr("Na&kładka: boksy"), QKeySequence(Qt::CTRL | Qt::Key_2), true);
    t.overlay_zones = item(tr("Nakładka: &strefy"), QKeySequence(Qt::CTRL | Qt::Key_3), true);
    for (QAction* a : {t.overlay_none, t.overlay_boxes, t.overlay_zones}) overlays->addAction(a);
    t.overlay_none->setChecked(true);
    connect(overlays, &QActionGroup::triggered, this, [this](QAction* a) {
        PlanTools& p = *plan_;
        SetPlanOverlay(a == p.overlay_boxes ? plan::Overlay::kBoxes
                       : a == p.overlay_zones ? plan::Overlay::kZones
                                              : plan::Overlay::kNone);
    });
    t.zones_menu = t.menu->addMenu(tr("Strefy &dla"));
    connect(t.zones_menu, &QMenu::aboutToShow, this, &TForm1::FillZonesMenu);
    t.flipped = item(tr("Stan &odwrócony"), QKeySequence(Qt::Key_F8), true);
    t.flipped->setStatusTip(tr("Pokaż poziom po przełączeniu mapy: alternatywy pomieszczeń w ich miejscu, "
                               "w widoku 3D, na planie i w strefach"));
    connect(t.flipped, &QAction::toggled, this, [this](bool on) {
        plan_->view.SetZones(plan_->view.ZoneChoice(), on);
        // The 3D view shows the current room's other state: the alternate flipped, its base not.
        if (HasCurrentRoom(*project_)) {
            const int shown = RoomInState(objects_.level, project_->current_room, on);
            if (shown != project_->current_room) {
                CommandResult r = SelectRoom(*project_, state_, *buffers_, shown - 1);
                r.room_list.select = shown - 1;
                Apply(r);
            }
        }
        SyncScene();
        PlanChanged();
        plan_->panel->update();
        Redraw(kRedrawNothing);
        ShowReachAnswer();
    });
    t.menu->addSeparator();
    t.reach = item(tr("&Czy dojdzie?"), QKeySequence(Qt::Key_F7), true);
    connect(t.reach, &QAction::toggled, this, [this](bool on) {
        if (on && !plan_->show_plan->isChecked()) plan_->show_plan->setChecked(true);
        plan_->view.SetReachMode(on);
        PlanChanged();
    });
    t.creature_menu = t.menu->addMenu(tr("S&tworzenie"));
    connect(t.creature_menu, &QMenu::aboutToShow, this, &TForm1::FillCreatureMenu);
}

void TForm1::ShowPlan(bool on) {
    PlanTools& t = *plan_;
    if (!on && t.plan_only->isChecked()) t.plan_only->setChecked(false);
    if (!on && t.reach->isChecked()) t.reach->setChecked(false);
    const bool was = t.panel->isVisible();
    t.panel->setVisible(on);
    if (on && !was) {
        // Half the width each, the first time and whenever it comes back.
        const int w = t.split->width();
        t.split->setSizes({w / 2, w - w / 2});
        PlanChanged();
    }
}

void TForm1::PlanChanged() {
    if (!plan_) return;
    PlanTools& t = *plan_;
    plan::PlanView& v = t.view;
    if (t.panel->isVisible()) {
        v.Update(*project_, &objects_.level);
        v.ShowCurrentRoom(HasCurrentRoom(*project_) ? project_->current_room : 0);
        v.SetSelectedObject(object_state_.selected);
        PlanCreature();
        t.panel->update();
        // Rooms, objects or the build texts may have changed: the level is built anew after a
        // pause, once for the plan and the problems list.
        if (v.NeedsLevel()) LevelChanged();
    }
    ShowReachAnswer();
}

void TForm1::SetPlanOverlay(plan::Overlay overlay) {
    PlanTools& t = *plan_;
    if (overlay != plan::Overlay::kNone && !t.show_plan->isChecked()) t.show_plan->setChecked(true);
    t.view.SetOverlay(overlay);
    PlanChanged();
    Redraw(kRedrawNothing);
}

void TForm1::TakePlanLevel() {
    PlanTools& t = *plan_;
    const plan::PlanLevelWorker::Result* r = memory_level_ ? memory_level_->Last() : nullptr;
    if (!r) return;
    // The level of the result taken before is the worker's again: the plan lets go of it. A
    // hidden plan takes no level (its panel asks for one when shown), and costs nothing then.
    const bool take = r->generation > t.forgotten && t.panel->isVisible();
    if (!take && !t.view.Level()) return;
    if (!take) {
        t.view.ClearLevel();
    } else if (r->build.boxes) {
        t.view.SetLevel(r->boxes, r->level);
        t.level_problem.clear();
    } else {
        t.view.ClearLevel();
        t.level_problem = r->build.messages.empty() ? QStringLiteral("?") : Utf8(r->build.messages[0]);
    }
    t.panel->update();
    Redraw(kRedrawNothing);  // the overlay on the 3D view's floor
    ShowReachAnswer();
}

void TForm1::ShowReachAnswer() {
    if (!plan_) return;
    PlanTools& t = *plan_;
    QString text;
    if (t.view.NeedsLevel() && !t.level_problem.isEmpty())
        text = tr("Level nie zbudował się w pamięci: %1").arg(t.level_problem);
    else
        text = Utf8(t.view.ReachText());
    t.panel->ShowAnswer(text);
    if (t.view.Reach()) ShowStatusMessage(text);
}

void TForm1::PlanCreature() {
    PlanTools& t = *plan_;
    const LevelObjects& objects = objects_.level;
    const int kind = ItemsLayoutKind(objects, int(level_->kind));
    const int s = object_state_.selected;
    if (s >= 0 && std::size_t(s) < objects.objects.size()) {
        const LevelObject& o = objects.objects[std::size_t(s)];
        if (o.kind == ObjectKind::Item && CategoryOfType(kind, o.type) == ObjectCategory::Creature) {
            // The selected creature, where it stands.
            t.view.SetCreature(CreatureClassOfType(kind, o.type, ObjectTypeLabel(kind, o.type)),
                               GridSector{o.room - 1, o.x / kBlockUnits, o.z / kBlockUnits});
            t.creature_taken = true;
            return;
        }
    }
    // No creature selected: the one asked for last stays (the way is still shown while its room is
    // left to be changed), else the class chosen in the menu, in the kind of the level.
    if (!t.creature_taken)
        t.view.SetCreature(t.chosen_type < 0 ? DefaultCreatureClass(kind)
                                             : CreatureClassOfType(kind, t.chosen_type, ObjectTypeLabel(kind, t.chosen_type)),
                           std::nullopt);
}

void TForm1::DrawPlanMarks() {
    if (!plan_ || !HasCurrentRoom(*project_)) return;
    const std::vector<plan::OverlayMark> marks = plan_->view.MarksOfRoom(project_->current_room);
    if (marks.empty()) return;
    std::vector<view::SectorMark> shown(marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        view::SectorMark& s = shown[k];
        s.shown = marks[k].shown;
        s.rgb[0] = uint8_t(marks[k].colour >> 16), s.rgb[1] = uint8_t(marks[k].colour >> 8), s.rgb[2] = uint8_t(marks[k].colour);
        s.floor_clicks = marks[k].floor;
        s.crossed = marks[k].blockable;
    }
    view::DrawSectorMarks(view_->scene, project_->current(), shown);
}

void TForm1::ForgetPlanQuery() {
    if (!plan_) return;
    plan_->view.Forget();
    plan_->creature_taken = false;
    plan_->level_problem.clear();
    // A level still being built belongs to the last project.
    plan_->forgotten = memory_level_ ? memory_level_->Asked() : 0;
}

void TForm1::FillZonesMenu() {
    PlanTools& t = *plan_;
    t.zones_menu->clear();
    auto* group = new QActionGroup(t.zones_menu);
    const int kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    const std::vector<plan::ZoneChoice> choices = plan::ZoneChoices(kind);
    for (int i = 0; i < int(choices.size()); ++i) {
        const plan::ZoneChoice& c = choices[std::size_t(i)];
        const QString caption = c.fly ? tr("Latające i pływające")
                                      : tr("Naziemne %1 (krok %2)").arg(i + 1).arg(Utf8(plan::Clicks(c.step_clicks)));
        QAction* a = t.zones_menu->addAction(caption);
        a->setCheckable(true);
        a->setChecked(i == t.view.ZoneChoice());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            plan_->view.SetZones(i, plan_->flipped->isChecked());
            if (plan_->view.CurrentOverlay() != plan::Overlay::kZones) {
                plan_->overlay_zones->setChecked(true);
                SetPlanOverlay(plan::Overlay::kZones);
            }
            plan_->panel->update();
            Redraw(kRedrawNothing);
            ShowReachAnswer();
        });
    }
}

void TForm1::FillCreatureMenu() {
    PlanTools& t = *plan_;
    t.creature_menu->clear();
    const int kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    auto* group = new QActionGroup(t.creature_menu);
    auto add = [&](const QString& caption, int type) {
        QAction* a = t.creature_menu->addAction(caption);
        a->setCheckable(true);
        a->setChecked(type == t.chosen_type);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, type] { ChoosePlanCreature(type); });
    };
    add(tr("Domyślne stworzenie naziemne"), -1);
    if (kind >= kKindTr1)
        for (const ObjectTypeName& n : ObjectTypeTable(kind))
            if (n.category == ObjectCategory::Creature) add(Utf8(n.name), n.type);
    t.creature_menu->addSeparator();
    QAction* note = t.creature_menu->addAction(tr("Zaznaczone stworzenie ma pierwszeństwo"));
    note->setEnabled(false);
}

void TForm1::ChoosePlanCreature(int type) {
    PlanTools& t = *plan_;
    t.chosen_type = type;
    t.creature_taken = true;
    const int kind_of_class = ItemsLayoutKind(objects_.level, int(level_->kind));
    t.view.SetCreature(type < 0 ? DefaultCreatureClass(kind_of_class)
                                : CreatureClassOfType(kind_of_class, type, ObjectTypeLabel(kind_of_class, type)),
                       std::nullopt);
    // The zones shown become those the creature's class follows.
    const int kind = ItemsLayoutKind(objects_.level, int(level_->kind));
    const int array = ZoneArrayOf(kind, t.view.Creature(), false);
    const std::vector<plan::ZoneChoice> choices = plan::ZoneChoices(kind);
    for (int i = 0; i < int(choices.size()); ++i)
        if (choices[std::size_t(i)].array == array) t.view.SetZones(i, t.flipped->isChecked());
    t.panel->update();
    Redraw(kRedrawNothing);
    ShowReachAnswer();
}

void TForm1::PlanClicked(const plan::PlanAction& a) {
    switch (a.kind) {
        case plan::PlanAction::kNone:
            break;
        case plan::PlanAction::kSelectRoom:
            // As a click in the room list: the room becomes current and the 3D view shows it.
            if (a.room != project_->current_room) Form2->ListBox2->setCurrentRow(a.room - 1);
            break;
        case plan::PlanAction::kSelectObject:
            if (a.room >= 1 && a.room != project_->current_room) Form2->ListBox2->setCurrentRow(a.room - 1);
            ApplyObjects(SelectObject(object_state_, objects_.level, a.object));
            break;
        case plan::PlanAction::kReachStart:
        case plan::PlanAction::kReachGoal:
            if (!plan_->view.Level()) AskMemoryLevel();
            ShowReachAnswer();
            break;
    }
}

}  // namespace vm::shell
