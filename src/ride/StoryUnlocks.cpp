/*
 * Holds two hand-written tables that must agree: groups of item names by run, and rows giving how
 * many names are open after a run. List joins the groups into one flat sequence, and a row's count
 * is a length measured from the front of that sequence. Adding, removing or moving a name
 * therefore shifts the meaning of the counts after it. RowFor looks up a run's row, and LateCount
 * then overrides the count for high runs.
 */
#include "ride/StoryUnlocks.h"

#include <fmt/format.h>

#include <map>

namespace {

// "Name1".."NameN" from `first`.
void Series(std::vector<std::string>& out, const char* stem, int first, int last) {
    // Both ends are included: 8 to 14 adds seven names. A last below first adds none.
    for (int i = first; i <= last; ++i) out.push_back(fmt::format("{}{}", stem, i));
}

std::vector<StoryUnlocks::Group> MakeGroups() {
    using G = StoryUnlocks::Group;
    // Groups are pushed in rising run order, since List keeps this order and the counts rely on
    // it.
    std::vector<G> g;
    g.push_back({1, {"HANDBRAKE1"}});
    g.push_back({2, {"CAGE1", "CAGE2", "EX0", "helmet_fullface_design1"}});
    g.push_back({3, {"ECU0", "AIT0", "12sBar1"}});
    g.push_back({4, {"CAGE3", "CAGE4", "Fairing Top", "Rc_Wraps1", "Rc_Wraps2", "Rc_Wraps3", "VISOR_PAINT", "EX1"}});
    g.push_back({5, {"CAGE_PAINT", "FRAME_PAINT", "HANDLE1", "HANDLE_PAINT", "12sBar2", "STUNTSUBCAGE1", "HALFTAIL",
                     "SPROCKET1", "SPROCKET2", "helmet_fullface_design2", "helmet_fullface_design3",
                     "helmet_moto_design1"}});
    // HANDBRAKE2 and five rim wraps make six names, taking the total from 28 to the 34 in row 6.
    // push_back copies the group, so a series has to be appended before the push.
    G six{6, {"HANDBRAKE2"}};
    Series(six.names, "Rc_RimWraps", 1, 5);
    g.push_back(six);
    g.push_back({7, {"DISK1", "TANK1", "Fairing Mid"}});
    g.push_back({8, {"CAGE5", "helmet_fullface_attachment1", "helmet_fullface_attachment2"}});
    g.push_back({10, {"ECU1", "ECU2", "AIT1", "helmet_fullface_design4", "Fairing Bottom"}});
    G twelve{12, {"SPROCKET3", "SPROCKET4"}};
    Series(twelve.names, "Rc_RimWraps", 6, 10);
    g.push_back(twelve);
    g.push_back({13, {"EX2", "SPRING_PAINT", "helmet_fullface_design5", "No Fairing"}});
    g.push_back({14, {"MEDIUM", "12sBAR_PAINT", "EX3"}});
    g.push_back({16, {"SPROCKET5", "SPROCKET6", "SPROCKET7"}});
    g.push_back({18, {"STUNTSUBCAGE2", "helmet_fullface_design6", "helmet_fullface_design7"}});
    g.push_back({19, {"SUB CAGE_PAINT", "SWINGARM_PAINT", "RADIATOR_PAINT"}});
    g.push_back({20, {"Rc_Wraps4", "Rc_Wraps5", "12sBar3"}});
    g.push_back({21, {"TANK_PAINT", "EX4", "helmet_moto_design2"}});
    g.push_back({22, {"Rc_Wraps6", "helmet_fullface_design8", "helmet_fullface_design9"}});
    G t23{23, {"TIRE0"}};
    Series(t23.names, "Rc_RimWraps", 11, 14);
    t23.names.push_back("MID FAIRING_PAINT");
    g.push_back(t23);
    G t25{25, {}};
    Series(t25.names, "Vudi_Wraps", 1, 6);
    Series(t25.names, "Vudi_RimWraps", 1, 13);
    g.push_back(t25);
    g.push_back({26, {"CAGE6", "CAGE7", "CAGE8", "helmet_fullface_design10"}});
    g.push_back({27, {"Rc_Wraps7", "EX5", "EX6", "helmet_moto_design3"}});
    g.push_back({28, {"12sBar4", "12sBar5"}});
    g.push_back({29, {"helmet_fullface_design11"}});
    // HALFTAIL also stands in the group of run 5. Both entries take a place in the list, so
    // dropping one would put the later counts off by one.
    g.push_back({30, {"HANDBRAKE3", "HANDBRAKE4", "HANDBRAKE5", "HANDLE2", "HALFTAIL", "NOTAIL"}});
    G t32{32, {}};
    Series(t32.names, "SPROCKET", 8, 14);
    g.push_back(t32);
    g.push_back({33, {"Rc_Wraps8", "EX7", "helmet_fullface_design12", "helmet_fullface_design13"}});
    G t34{34, {}};
    Series(t34.names, "12sBar", 6, 9);
    g.push_back(t34);
    G t35{35, {"Rc_Wraps9"}};
    Series(t35.names, "FRAME", 1, 4);
    g.push_back(t35);
    g.push_back({36, {"ECU3", "ECU4", "helmet_moto_design4", "helmet_moto_design5"}});
    G t37{37, {"LARGE"}};
    Series(t37.names, "Vudi_Wraps", 7, 14);
    g.push_back(t37);
    G t38{38, {}};
    Series(t38.names, "helmet_helmet_moto_design1_attachment", 1, 3);
    t38.names.push_back("helmet_fullface_attachment3");
    g.push_back(t38);
    g.push_back({39, {"Rc_Wraps10", "helmet_moto_design6", "helmet_moto_design7"}});
    G t40{40, {}};
    Series(t40.names, "FRAME", 5, 8);
    g.push_back(t40);
    G t45{45, {}};
    Series(t45.names, "Rc_Wraps", 11, 13);
    g.push_back(t45);
    G t51{51, {"TIRE1"}};
    Series(t51.names, "FRAME", 9, 14);
    g.push_back(t51);
    g.push_back({56, {"DISK2", "helmet_moto_design8"}});
    // Two named items, then 13, 8 and 5 from the series (the last starts at 2) make 28, which
    // takes the total from 175 to 203.
    G t60{60, {"SUBCAGESIC", "CAGE9"}};
    Series(t60.names, "Ar_Wraps", 1, 13);
    Series(t60.names, "Ar_RimWraps", 1, 8);
    Series(t60.names, "Zbr_Wraps", 2, 6);
    g.push_back(t60);
    G t65{65, {}};
    Series(t65.names, "DISK", 3, 6);
    g.push_back(t65);
    g.push_back({70, {"AIT2", "AIT3", "AIT4", "RADIATOR1"}});
    // These last two groups have no row in the table; LateCount opens them with 212 and 215.
    g.push_back({135, {"ECU5"}});
    g.push_back({145, {"AIT5", "ECU6", "Ar_RimWraps9"}});
    return g;
}

std::map<int, StoryRunRow> MakeTable() {
    std::map<int, StoryRunRow> t;
    // The count is a running total, not the number of items this run adds. An empty challenger
    // means the run leaves the current challenger as he is.
    auto row = [&](int run, std::optional<int> count, bool trick, bool upgrade, std::optional<int> challenger = {}) {
        t[run] = StoryRunRow{count, trick, upgrade, challenger};
    };
    // Short names keep the rows readable as columns: trick notice, then upgrade notice, with the
    // underscore for no notice.
    const bool T = true, U = true, _ = false;
    row(1, 1, T, _);
    row(2, 5, T, U);
    row(3, 8, T, U);
    row(4, 16, T, U);
    row(5, 28, _, U, 1);
    row(6, 34, _, U);
    row(7, 37, _, U);
    row(8, 40, _, U, 2);
    // Run 9 has no group, so its row repeats the total of 40 and raises no notice.
    row(9, 40, _, _);
    row(10, 45, _, U);
    row(11, 45, _, _, 3);
    row(12, 52, _, U, 4);
    row(13, 56, _, U);
    row(14, 59, _, U);
    row(15, 59, _, U);
    row(16, 62, _, U, 5);
    row(17, 62, _, _);
    row(18, 65, _, U);
    row(19, 68, _, U, 6);
    row(20, 71, _, U);
    row(21, 74, _, U, 7);
    row(22, 77, _, U);
    row(23, 83, _, U);
    row(24, 83, _, _);
    row(25, 102, _, U);
    row(26, 106, _, U, 8);
    row(27, 110, _, U, 9);
    row(28, 112, _, U);
    row(29, 113, _, U, 10);
    row(30, 119, _, U);
    row(31, 119, _, _);
    row(32, 126, _, U);
    row(33, 130, _, U);
    row(34, 134, _, U);
    row(35, 139, _, U, 11);
    row(36, 143, _, U);
    row(37, 152, _, U, 12);
    row(38, 156, _, U);
    row(39, 159, _, U, 13);
    row(40, 163, _, U);
    for (int r = 41; r <= 44; ++r) row(r, 163, _, _);
    row(45, 166, _, U);
    for (int r = 46; r <= 50; ++r) row(r, 166, _, _);
    row(51, 173, _, U);
    for (int r = 52; r <= 55; ++r) row(r, 173, _, _);
    row(56, 175, _, U);
    for (int r = 57; r <= 59; ++r) row(r, 175, _, _);
    row(60, 203, _, U);
    // Run 63 is left out of this loop because it also brings in challenger 14 and has its own row.
    for (int r : {61, 62, 64}) row(r, 203, _, _);
    row(63, 203, _, _, 14);
    row(65, 207, _, U, 15);
    for (int r = 66; r <= 69; ++r) row(r, 207, _, _);
    row(70, 211, _, _, 16);
    // These set only the challenger; the late-run rule gives their count.
    row(100, std::nullopt, _, _, 17);
    row(125, std::nullopt, _, _, 18);
    row(150, std::nullopt, _, _, 19);
    return t;
}

}  // namespace

// Built on first use, so it is ready even when List is called while another source file's static
// members are being initialised, as StoryModeScript's item list does.
const std::vector<StoryUnlocks::Group>& StoryUnlocks::Groups() {
    static const std::vector<Group> groups = MakeGroups();
    return groups;
}

// Builds a new vector on each call; the caller owns it.
std::vector<std::string> StoryUnlocks::List() {
    std::vector<std::string> list;
    for (const Group& g : Groups()) list.insert(list.end(), g.names.begin(), g.names.end());
    return list;
}

// Returns a copy of the row. No row is different from a row without a count: run 71 has none,
// while run 100 has one that only names a challenger.
std::optional<StoryRunRow> StoryUnlocks::RowFor(int run) {
    static const std::map<int, StoryRunRow> table = MakeTable();
    auto it = table.find(run);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// The thresholds must rise, because the last one that matches wins: run 150 passes through 211 and
// 212 and ends at 215. Below run 70 the given count comes back unchanged.
int StoryUnlocks::LateCount(int run, int count) {
    if (run >= 70) count = 211;
    if (run >= 135) count = 212;
    if (run >= 145) count = 215;
    return count;
}
