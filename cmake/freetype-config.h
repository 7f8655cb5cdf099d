/* Included before every FreeType source of the browser build: its module list. */
#define FT_CONFIG_MODULES_H "freetype-modules.h"
