~Version
 VERS. 2.0 :
~Curve
 DEPT.M   : depth
 DT  .US/M : sonic
~A
1670.0 123.4
1669.875 abc
1669.75 125.0
