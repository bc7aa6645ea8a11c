// A drop-down list refilled through the Qt front end (offscreen): cleared, then the 2,211
// tone items added one by one, as the channel editor fills its tone list, until Qt shows
// them. Run: build/bench/vq8_qt_bench
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace {

struct ListForm : ui::Form {
    explicit ListForm(ui::Host& h) : ui::Form(h, "ListForm") {}
    void Form_Load() override { Combo_edit.Move(120, 120, 1500, 300); }
    ui::ComboBox Combo_edit{*this, "Combo_edit"};
};

// Qt needs argc and argv to stay valid as long as the application object lives, so they are
// members declared before program and destroyed after it.
struct Front {
    int argc = 1;
    char name[16] = "vq8_qt_bench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<qtfront::Program> program;
    ListForm* form = nullptr;
    Front() {
        // Must come before the Program is made: Qt reads this variable when the application object
        // is created.
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        program = std::make_unique<qtfront::Program>(argc, argv);
        ui::Host& h = program->host();
        form = &h.load<ListForm>([&] { return std::make_unique<ListForm>(h); });
        program->process_events();
    }
};

// Built on the first call, before the timed loop, so start-up is not measured; later calls reuse
// the one application.
Front& front() {
    static Front f;
    return f;
}

void BM_RefillToneList(benchmark::State& state) {
    Front& f = front();
    // "OFF" and then "601.0" to "2810.0": 1 + 2210 = 2211 items, the count checked after the loop.
    std::vector<std::string> items{"OFF"};
    for (int i = 1; i <= 2210; ++i) items.push_back(std::to_string(600 + i) + ".0");
    for (auto _ : state) {
        ui::ComboBox& c = f.form->Combo_edit;
        c.Clear();
        for (const std::string& item : items) c.AddItem(item);
        c.Text("OFF");
        // Inside the timed loop, so that work Qt puts off until events are processed counts too.
        f.program->process_events();
    }
    auto* box = qobject_cast<QComboBox*>(f.program->frontend().widget(f.form->Combo_edit));
    if (box == nullptr || box->count() != 2211) state.SkipWithError("the list does not show them");
}
BENCHMARK(BM_RefillToneList)->Unit(benchmark::kMillisecond);

}  // namespace
