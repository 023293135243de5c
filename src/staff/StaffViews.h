// What the staff rules push to the employees window.
// Each base class is also the null view: every operation does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// The employees window frmEmployees.
class EmployeesView {
public:
    virtual ~EmployeesView() = default;
};

}  // namespace kestrava
