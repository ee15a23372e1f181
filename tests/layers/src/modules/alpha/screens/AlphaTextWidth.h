#pragma once

// A fixture of the include check, never compiled: the rows use this header and it stands below them.
