/*
 * Defines the loader for a view without behaviour of its own.
 */
#include "Classes/views/home/LHomeView.h"

const LayoutLoader<LHomeView> LHomeViewLoader;
