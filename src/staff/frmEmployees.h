// frmEmployees: the Employees window, a mode window glued under the main
// window. Its tabs show the position chart, the staff grid with one
// employee's details and face, and the day's applicants; its buttons hand
// the player's choices to the staff rules.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <array>

#include "frame/GameShape.h"
#include "staff/StaffViews.h"
#include "ui/Grid.h"
#include "ui/LabelButton.h"
#include "ui/ModeWindow.h"
#include "ui/Tabs.h"

namespace kestrava {

class Game;

class frmEmployees : public ui::ModeWindow, public EmployeesView {
    Q_OBJECT
public:
    // The tabs, in order.
    enum Tab { kPositionsTab = 0, kCurrentTab = 1, kHireTab = 2 };

    explicit frmEmployees(Game& game, QWidget* parent = nullptr);

    // EmployeesView
    void setPositionCaption(int16_t position, const std::string& caption) override;
    void clearPositionList() override;
    void addPositionEntry(const std::string& entry) override;
    void selectPosition(int16_t index) override;
    void updatePositionChart(const PositionChart& chart) override;
    void updateEmployeeGrid(const std::vector<StaffGridRow>& rows) override;
    void updateCandidateList(const std::vector<ApplicantRow>& rows) override;
    void showDetails() override;
    void showEmployeeDetails(int16_t e, const EmployeeDetails& details) override;
    void showFace(const FaceLayers& layers) override;
    void hideDetails() override;
    bool detailsVisible() const override;
    int16_t shownEmployee() const override;
    int16_t selectedPosition() const override;

    // Controls, by their names; the arrays of positions and applicant rows
    // are indexed from 1, as their names are.
    ui::Tabs* SSTab1 = nullptr;
    std::array<QLabel*, 7> lblChartHeader{};
    std::array<QLabel*, kPositions + 1> lblPosition{}, lblEmpName{}, lblSeniority{}, lblExperience{}, lblSickDays{},
        lblPaid{};
    std::array<ui::ClickLabel*, kPositions + 1> lblPayRate{};
    QLabel *lblTotals0 = nullptr, *lblTotalPayRate = nullptr, *lblTotalSick = nullptr, *lblTotalPaid = nullptr;
    QLabel *Label5 = nullptr, *lblMinWage = nullptr, *Label6 = nullptr;

    ui::Grid* grdEmps = nullptr;
    QGroupBox* frmEmpDetails = nullptr;
    QLabel *lblEmpNum = nullptr, *lblDetlName = nullptr;
    std::array<QLabel*, 10> lblDetlHeader{};
    QLabel *lblDetlExp = nullptr, *lblDetlRel = nullptr, *lblDetlAmb = nullptr, *lblDetlJob = nullptr;
    QLabel *lblDetlDaysEmployed = nullptr, *lblDetlDaysWorked = nullptr, *lblDetlDaysSick = nullptr;
    QLabel *lblDetlTotalPaid = nullptr, *lblDetlSeniority = nullptr, *lblDetlAngerLevel = nullptr;
    QListWidget* lstPosition = nullptr;
    ui::LabelButton *lbcAssignPosition = nullptr, *lbcFireEmp = nullptr, *lbcCloseDetails = nullptr;
    QLabel* Label2 = nullptr;
    // The face layers from back to front: imgPicBackhair, imgPicTorso,
    // imgPicHead, imgPicEyeSockets, imgPicEyes, imgPicNose, imgPicMouth,
    // imgPicGlasses, imgPicHair.
    std::array<QLabel*, 9> imgPic{};

    std::array<QLabel*, 5> lblHireHeader{};
    std::array<QLabel*, 11> lblHireName{}, lblHireExp{}, lblHireRel{}, lblHireAmb{}, lblHireTrain{};
    std::array<ui::LabelButton*, 11> lbcHireEmp{};
    QLabel* Label1 = nullptr;

private:
    QWidget* buildPositionsTab();
    QWidget* buildCurrentTab();
    void buildDetails(QWidget* page);
    void buildFace();
    QWidget* buildHireTab();
    ui::LabelButton* button(const QString& name, const QString& caption, QWidget* parent);
    void playClick();

    Game& game_;
};

}  // namespace kestrava
