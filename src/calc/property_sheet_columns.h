// The four property columns A to D of the Form 4797 property sheet, line by
// line: the sheet's routine figures each column, and Form 6252 copies the
// sale of its linked property from one.
#pragma once

#include "fields/f4797Prop.h"

namespace calc::property_sheet {

namespace q = forms::f4797Prop;
// This number is part of the type of every field in Column, which ties the fields to this one
// sheet.
constexpr int kSheet = q::kFormNumber;

// Holds the identifiers of fields, not their values, so code written once against a Column can
// serve any of the four properties. The member order is also the initializer order of kColumns and
// cannot change without it.
struct Column {
  forms::TextField<kSheet> description, acquired, sold;
  // The sheet's own fields for section are the ones called kind in the table below.
  forms::MarkField<kSheet> letter, section;  // section: 5 1245, 0 1250, 2 1252, 4 1254, 6 1255
  forms::YesNoField<kSheet> casualty, installment, longTerm;
  // Price, debts assumed, cost, depreciation, adjusted basis, gain.
  forms::AmountField<kSheet> line20, mortgages, line21, line22, line23, line24;
  forms::AmountField<kSheet> line25a, line25b, line26a;
  // The percentages are count fields rather than amounts, which is why they interrupt the runs of
  // amount fields. Each stands just before the amount line of the same number.
  forms::CountField<kSheet> percent26b;
  forms::AmountField<kSheet> line26b, line26c, line26d;
  forms::CountField<kSheet> percent26e;
  forms::AmountField<kSheet> line26e, line26f, line26g, line27a;
  forms::CountField<kSheet> percent27b;
  forms::AmountField<kSheet> line27b, line27c, line28a, line28b, line29a, line29b;
  forms::AmountField<kSheet> recapture, gain1231;  // of lines 25b to 29b; gain less it
};

// Index 0 is column A and index 3 is column D. Each row lists 35 fields by position, and a new
// member needs its field at the same place in all four rows. Many neighbours share a type, so a
// swapped pair, or a field with the wrong column letter, compiles without complaint and makes one
// property read or write another line or column.
constexpr Column kColumns[] = {
    {q::descA, q::acquiredA, q::soldA, q::letterA, q::kindA, q::casualtyA, q::installmentA, q::longTermA, q::line20A,
     q::mortgagesA, q::line21A, q::line22A, q::line23A, q::line24A, q::line25aA, q::line25bA, q::line26aA, q::pct26bA,
     q::line26bA, q::line26cA, q::line26dA, q::pct26eA, q::line26eA, q::line26fA, q::line26gA, q::line27aA, q::pct27bA,
     q::line27bA, q::line27cA, q::line28aA, q::line28bA, q::line29aA, q::line29bA, q::recaptureA, q::gain1231A},
    {q::descB, q::acquiredB, q::soldB, q::letterB, q::kindB, q::casualtyB, q::installmentB, q::longTermB, q::line20B,
     q::mortgagesB, q::line21B, q::line22B, q::line23B, q::line24B, q::line25aB, q::line25bB, q::line26aB, q::pct26bB,
     q::line26bB, q::line26cB, q::line26dB, q::pct26eB, q::line26eB, q::line26fB, q::line26gB, q::line27aB, q::pct27bB,
     q::line27bB, q::line27cB, q::line28aB, q::line28bB, q::line29aB, q::line29bB, q::recaptureB, q::gain1231B},
    {q::descC, q::acquiredC, q::soldC, q::letterC, q::kindC, q::casualtyC, q::installmentC, q::longTermC, q::line20C,
     q::mortgagesC, q::line21C, q::line22C, q::line23C, q::line24C, q::line25aC, q::line25bC, q::line26aC, q::pct26bC,
     q::line26bC, q::line26cC, q::line26dC, q::pct26eC, q::line26eC, q::line26fC, q::line26gC, q::line27aC, q::pct27bC,
     q::line27bC, q::line27cC, q::line28aC, q::line28bC, q::line29aC, q::line29bC, q::recaptureC, q::gain1231C},
    {q::descD, q::acquiredD, q::soldD, q::letterD, q::kindD, q::casualtyD, q::installmentD, q::longTermD, q::line20D,
     q::mortgagesD, q::line21D, q::line22D, q::line23D, q::line24D, q::line25aD, q::line25bD, q::line26aD, q::pct26bD,
     q::line26bD, q::line26cD, q::line26dD, q::pct26eD, q::line26eD, q::line26fD, q::line26gD, q::line27aD, q::pct27bD,
     q::line27bD, q::line27cD, q::line28aD, q::line28bD, q::line29aD, q::line29bD, q::recaptureD, q::gain1231D},
};

}  // namespace calc::property_sheet
