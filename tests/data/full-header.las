~Version Information
 VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                  NO : ONE LINE PER DEPTH STEP
~Well Information
#MNEM.UNIT          DATA                  DESCRIPTION
#---------     ---------------------      -----------
 STRT.M              1000.0000 : START DEPTH
 STOP.M              1002.0000 : STOP DEPTH
 STEP.M                 0.5000 : STEP
 NULL.                -999.2500 : NULL VALUE
 COMP.        NORTH SEA ENERGY AS : COMPANY
 WELL.                 15/9-F-11 B : WELL
 FLD .                    VOLVE : FIELD
 LOC .   58 26' 29.8" N 1 53' 14.9" E : LOCATION
 CTRY.                   NORWAY : COUNTRY
 SRVC.            LOGGING CO LTD : SERVICE COMPANY
 DATE.               2013-07-26 : LOG DATE
 TIME.                 13:45:00 : LOG TIME
 UWI .          NO 15/9-F-11 B : UNIQUE WELL ID
 API .             123456789012 : API NUMBER
 EKB .M                    54.9 : KELLY BUSHING ELEVATION
 EGL .M                   -91.0 : GROUND LEVEL ELEVATION
 LATI.DEG             58.441611 : LATITUDE
~Curve Information
#MNEM.UNIT          API CODE        CURVE DESCRIPTION
 DEPT.M                         : Measured depth
 VP  .M/S                       : Compressional velocity
 VS  .M/S                       : Shear velocity
 RHOB.g/cm3                     : Bulk density
 DT  .US/F                      : Compressional sonic slowness
~Parameter Information
#MNEM.UNIT          VALUE           DESCRIPTION
 BHT .DEGC              96.5000 : BOTTOM HOLE TEMPERATURE
 BS  .IN                 8.5000 : BIT SIZE
 MUD .                 OIL BASED : MUD TYPE
 RMF .OHMM               0.2160 : MUD FILTRATE RESISTIVITY
 MATR.                SANDSTONE : NEUTRON MATRIX
~A
1000.0   3048.0   1524.0   2.30   100.0
1000.5   2770.9   1451.4   2.32   110.0
1001.0   2540.0   1325.2   2.31   120.0
1001.5  -999.25   1270.0   2.35  -999.25
1002.0   2438.4   1219.2   2.40   125.0
