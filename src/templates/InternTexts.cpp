/*
 * Gives the three shared texts their one definition.
 */
#include "templates/InternTexts.h"

QString InternText00;
QString InternText01;
QString InternText02;
