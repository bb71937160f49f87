// The month calendar of the Misc menu: one month in a small window with today's
// date highlighted. Up and Down step a month, Right and Left a year, Enter goes back
// to today's month, Esc or the right mouse button closes it. Weekdays and month
// lengths come from a day-number formula with fixed single-precision constants,
// exact for the years 1901 to 2099.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// The day number of the 1st of month 1-12 of `year`; month 13 is January of the
// next year.
float dayNumber(int month, int year);
// The weekday of the 1st: 1 Monday ... 6 Saturday, 7 Sunday.
int firstWeekday(int month, int year);
int monthLength(int month, int year);

// Opens at today's month and returns when the user closes the calendar.
void showCalendar(Context& ctx);

}  // namespace tallyhawk
