#pragma once

// A fixture of the include check, never compiled.
