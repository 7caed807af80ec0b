~Version information
 VERS.   2.0 : CWLS LAS 2.0
 WRAP.   NO  : one line per depth
~Well information
 STRT.M  1000.0 :
 STOP.M  1003.0 :
 STEP.M  1.0 :
 NULL.   -999.25 :
~Curve information
#MNEM.UNIT   API CODE   DESCRIPTION
 DEPT.M          : depth
 DT  .US/FT      : sonic
 RHOB.G/CC       : density
~Parameter information
 BHT .DEGC  35.5 : temperature
~A  DEPT  DT  RHOB
1000.0   100.0   2.30
1001.0   110.0   2.35
1002.0   -999.25 2.40
1003.0   1e30    2.45
