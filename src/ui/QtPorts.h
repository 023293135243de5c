// Placeholder for the Qt side of the ports; filled in with the windows.
#pragma once
