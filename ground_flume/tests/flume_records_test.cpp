/*
 * Checks that both flume records write their fields in order as comma-separated text ending in
 * CRLF. Also checks that the reinforced record reads back its values.
 */
#include "calc/flume_records.h"

#include <gtest/gtest.h>

using namespace pravik;

TEST(FlumeRecords, FieldOrderAndRoundTrip) {
  Module1 m;
  m.H = 3; m.B = 2.5f; m.h0 = 3; m.h1 = 1; m.h2 = 0.1f; m.phi = 25; m.K = 1.35f; m.D1 = 40; m.D2 = 45;
  EXPECT_EQ(suite::FormatRecord(FlumePlainData(m)), "3,2.5,3,1,0.1,25,1.35\r\n");
  EXPECT_EQ(suite::FormatRecord(FlumeRcData(m)), "3,2.5,3,1,0.1,25,1.35,40,45\r\n");

  Module1 back;
  ReadFlumeRcData(back, suite::SplitFields(suite::FormatRecord(FlumeRcData(m))));
  EXPECT_EQ(back.h2, 0.1f);
  EXPECT_EQ(back.K, 1.35f);
  EXPECT_EQ(back.D2, 45.0f);

  // The plain record leaves the thicknesses alone.
  Module1 plain;
  plain.D1 = 7;
  // The record has nine fields, but only the first seven are read: K takes 7, D1 keeps its 7 and
  // D2 stays 0.
  ReadFlumePlainData(plain, suite::SplitFields("1,2,3,4,5,6,7,8,9\r\n"));
  EXPECT_EQ(plain.K, 7.0f);
  EXPECT_EQ(plain.D1, 7.0f);
  EXPECT_EQ(plain.D2, 0.0f);
}
